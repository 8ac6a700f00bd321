// The opening, the buttons bound by name and the click shared by the table's dialogs.
#include "shell/DialogParts.h"

#include <utility>

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/layout/CSLoader.h"
#include "shell/MusicHelper.h"
#include "shell/uiToolsEffects.h"

namespace DialogParts {

namespace {

// Seconds the common open effect takes.
constexpr float OPEN_TIME = 0.5f;

void addDimLayer(engine::Node* dialog, float scale) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    auto* dim = engine::LayerColor::create({0, 0, 0, 255}, win.width, win.height);
    dim->setScale(scale);
    dim->setOpacity(200);
    dialog->addChild(dim);
}

// Every dialog button clicks as the touch begins.
void playClick() {
    MusicHelper::shared()->playEffect("sound/click.mp3");
}

}  // namespace

engine::Node* open(LayerBase* dialog, const char* layout, float dim, Effect effect,
                   Timeline timeline, const std::function<void(engine::Node*)>& opened) {
    if (dim > NO_DIM) addDimLayer(dialog, dim);
    engine::Node* root = engine::CSLoader::createNode(layout);
    if (!root) {
        engine::log("dialog: the layout \"%s\" cannot be loaded", layout);
        return nullptr;
    }
    dialog->addPage(root);
    if (timeline == Timeline::Loops) uiTools::playTimeLineAni(root, layout, true);
    if (effect == Effect::Grows) uiTools::uiOpenEffect(dialog, opened, OPEN_TIME);
    return root;
}

engine::Widget::TouchCallback onRelease(Release release) {
    return [release = std::move(release)](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::BEGAN) playClick();
        if (type == engine::Widget::TouchEventType::ENDED) release();
    };
}

engine::Button* bindButton(engine::Node* root, const std::string& name,
                           const engine::Widget::TouchCallback& callback) {
    auto* button = root->getChildByName<engine::Button*>(name);
    if (!button) {
        engine::log("dialog: the layout has no button \"%s\"", name.c_str());
        return nullptr;
    }
    button->addTouchEventListener(callback);
    return button;
}

engine::Button* bindButton(engine::Node* root, const std::string& name, Release release) {
    return bindButton(root, name, onRelease(std::move(release)));
}

std::vector<engine::RefPtr<engine::Button>> bindButtons(engine::Node* root,
                                                        const std::vector<NamedButton>& named) {
    std::vector<engine::RefPtr<engine::Button>> buttons;
    for (const NamedButton& b : named) {
        engine::Button* button = bindButton(root, b.name, b.release);
        if (!button) return {};
        buttons.emplace_back(button);
    }
    return buttons;
}

void after(engine::Node* dialog, float seconds, std::function<void()> action) {
    dialog->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                               engine::CallFunc::create(std::move(action))));
}

std::string buttonName(int n) {
    return "Button_" + std::to_string(n);
}

}  // namespace DialogParts
