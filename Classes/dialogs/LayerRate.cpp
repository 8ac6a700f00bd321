// The rate dialog: the stars only click; the sixth button asks the SDK for the store rating,
// as often as it is pressed. Nothing is stored.
#include "dialogs/LayerRate.h"

#include "VandorSDK/VandorSDK.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "shell/uiToolsEffects.h"

namespace {

constexpr int STARS = 6;
constexpr int RATE_BUTTON = 5;

}  // namespace

bool LayerRate::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, "Layer_rate.csb", DialogParts::DIM_WIDE);
    if (!rootNode) return false;
    thanksSprite = rootNode->getChildByName("Sprite_Thank");
    hintSprite = rootNode->getChildByName("Sprite_Tishi");
    clickHint = rootNode->getChildByName("ProjectNode_click");
    if (!thanksSprite || !hintSprite || !clickHint) return false;
    thanksSprite->setVisible(false);
    hintSprite->setVisible(true);
    engine::Button* close =
        DialogParts::bindButton(rootNode, "Button_0", [this] { removeFromParent(); });
    if (!close) return false;
    for (int i = 0; i < STARS; ++i) {
        // Every touch of a star, even one that goes on to be cancelled, selects it.
        const auto release = DialogParts::onRelease([i] {
            if (i == RATE_BUTTON) VandorSDK::rate();
        });
        auto* star = DialogParts::bindButton(
            rootNode, DialogParts::buttonName(i + 1),
            [this, i, release](engine::Ref* sender, engine::Widget::TouchEventType type) {
                selectedIndex = i;
                release(sender, type);
            });
        if (!star) return false;
        buttons.emplace_back(star);
        buttonPositions.push_back(star->getPosition());
    }
    clickHint->setVisible(false);
    uiTools::playTimeLineAni(clickHint, "Node_Click.csb", true);
    // Enter hands the player to the store's rating.
    return DialogKeys::attach(this, {DialogKeys::pressing(close), {buttons[RATE_BUTTON].get()}}) !=
           nullptr;
}
