// The dialog's key listener, the buttons it steers over and where its ring stands.
#include "shell/DialogKeys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/event/Event.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/KeyCodes.h"
#include "shell/LayerBase.h"

namespace {

// Buttons whose centres lie this close in height stand in one row.
constexpr float ROW_SLACK = 8;

engine::Vec2 centreOf(const engine::Button* b) {
    const engine::Size size = b->getContentSize();
    return b->convertToWorldSpace({size.width / 2, size.height / 2});
}

bool pressable(const engine::Button* b) {
    return b->isEnabled() && b->isTouchEnabled();
}

void collect(engine::Node* node, std::vector<engine::Button*>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible() || dynamic_cast<LayerBase*>(child)) continue;
        if (auto* b = dynamic_cast<engine::Button*>(child); b && pressable(b)) out.push_back(b);
        collect(child, out);
    }
}

// How far `to` lies from `from` along the arrow, the sideways offset counting double; none
// when it does not lie that way.
float arrowDistance(engine::Vec2 from, engine::Vec2 to, KeyAction arrow) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    float along = 0, across = 0;
    switch (arrow) {
        case KeyAction::FocusLeft:
            along = -dx, across = dy;
            break;
        case KeyAction::FocusRight:
            along = dx, across = dy;
            break;
        case KeyAction::FocusUp:
            along = dy, across = dx;
            break;
        default:
            along = -dy, across = dx;
            break;
    }
    if (along < 1) return std::numeric_limits<float>::infinity();
    return along + 2 * std::abs(across);
}

}  // namespace

DialogKeys* DialogKeys::attach(engine::Node* dialog, Setup setup) {
    DialogKeys* keys = engine::createAutoreleased(
        new (std::nothrow) DialogKeys(),
        [&](DialogKeys& k) { return k.setUp(dialog, std::move(setup)); });
    if (keys) dialog->addChild(keys, RING_Z);
    return keys;
}

std::function<void()> DialogKeys::pressing(engine::Button* button) {
    return [button] { button->activate(); };
}

bool DialogKeys::setUp(engine::Node* owner, Setup s) {
    if (!engine::Node::init()) return false;
    dialog = owner;
    setup = std::move(s);
    ring = FocusRing::create();
    ring->setVisible(false);
    addChild(ring);
    // Listening on the dialog itself, not on the ring above its layout: a dialog opened over
    // this one is drawn later and so hears the keys first.
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](int code, engine::Event* e) { keyPressed(code, e); };
    keys->onKeyReleased = [this](int code, engine::Event* e) { keyReleased(code, e); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, dialog);
    // The mouse hides the ring: the ring notes each touch and lets it pass on.
    auto* watch = engine::EventListenerTouchOneByOne::create();
    watch->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        hideRing();
        return false;
    };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(watch, ring);
    return true;
}

void DialogKeys::keyPressed(int keyCode, engine::Event* event) {
    if (keyCode == engine::kKeyCodeBack) return;
    if (event) event->stopPropagation();
    const std::optional<KeyAction> action = keyActionFor(KeyScreen::Dialog, keyCode);
    if (!action || actsOnRelease(*action)) return;
    engine::Button* page = *action == KeyAction::FocusLeft    ? setup.previousPage
                           : *action == KeyAction::FocusRight ? setup.nextPage
                                                              : nullptr;
    if (*action == KeyAction::Choose || page) {
        // The press may close the dialog: nothing of it is read afterwards but the ring, which
        // lives as long as the listener's hold on the dialog.
        if (engine::Button* pressed = page ? page : focused()) pressed->activate();
        if (isRingShown()) placeRing();
        return;
    }
    if (isRingShown()) moveFocus(*action);
    // The first press of a focus key only shows the ring.
    showRing();
}

void DialogKeys::keyReleased(int keyCode, engine::Event* event) {
    if (keyCode == engine::kKeyCodeBack) return;
    if (event) event->stopPropagation();
    if (keyActionFor(KeyScreen::Dialog, keyCode) == KeyAction::Leave && setup.close) setup.close();
}

std::vector<engine::Button*> DialogKeys::shownButtons() const {
    std::vector<engine::Button*> buttons;
    collect(dialog, buttons);
    std::stable_sort(buttons.begin(), buttons.end(), [](engine::Button* a, engine::Button* b) {
        const engine::Vec2 pa = centreOf(a), pb = centreOf(b);
        if (std::abs(pa.y - pb.y) > ROW_SLACK) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return buttons;
}

engine::Button* DialogKeys::focused() const {
    const std::vector<engine::Button*> shown = shownButtons();
    const auto shows = [&shown](engine::Button* b) {
        return b && std::find(shown.begin(), shown.end(), b) != shown.end();
    };
    if (shows(chosen.get())) return chosen.get();
    for (engine::Button* b : setup.preferred) {
        if (shows(b)) return b;
    }
    return shown.empty() ? nullptr : shown.front();
}

void DialogKeys::moveFocus(KeyAction action) {
    engine::Button* from = focused();
    if (!from) return;
    const std::vector<engine::Button*> shown = shownButtons();
    engine::Button* to = from;
    if (action == KeyAction::FocusNext || action == KeyAction::FocusPrevious) {
        const auto at = std::find(shown.begin(), shown.end(), from) - shown.begin();
        const auto count = static_cast<std::ptrdiff_t>(shown.size());
        const std::ptrdiff_t step = action == KeyAction::FocusNext ? 1 : count - 1;
        to = shown[static_cast<size_t>((at + step) % count)];
    } else {
        float best = std::numeric_limits<float>::infinity();
        for (engine::Button* b : shown) {
            const float d = arrowDistance(centreOf(from), centreOf(b), action);
            if (d < best) best = d, to = b;
        }
    }
    chosen = to;
}

void DialogKeys::showRing() {
    ring->setVisible(true);
    placeRing();
}

void DialogKeys::hideRing() {
    ring->setVisible(false);
}

// The ring in the dialog's own space, so it grows and shrinks with the dialog's effects.
void DialogKeys::placeRing() {
    engine::Button* b = focused();
    if (!b) {
        hideRing();
        return;
    }
    const engine::Size size = b->getContentSize();
    const engine::Vec2 low = convertToNodeSpace(b->convertToWorldSpace({0, 0}));
    const engine::Vec2 high = convertToNodeSpace(b->convertToWorldSpace({size.width, size.height}));
    ring->setPosition({(low.x + high.x) / 2, (low.y + high.y) / 2});
    ring->frame({std::abs(high.x - low.x), std::abs(high.y - low.y)});
}
