#include "host/HeadlessRunner.h"

#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/event/EventDispatcher.h"
#include "engine/ui/Widget.h"

namespace {

bool visibleAlongAncestors(engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// A widget of this layer's own: nested layers (dialogs) are searched as layers of their own.
engine::Widget* findVisibleWidget(engine::Node* node, const std::string& name) {
    for (engine::Node* child : node->getChildren()) {
        if (dynamic_cast<engine::Layer*>(child)) continue;
        auto* widget = dynamic_cast<engine::Widget*>(child);
        if (widget && child->getName() == name && visibleAlongAncestors(child)) return widget;
        if (engine::Widget* found = findVisibleWidget(child, name)) return found;
    }
    return nullptr;
}

// Every layer under `node`, in drawing order (a dialog after the layer it lies on).
void collectLayers(engine::Node* node, std::vector<engine::Node*>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (dynamic_cast<engine::Layer*>(child)) out.push_back(child);
        collectLayers(child, out);
    }
}

}  // namespace

HeadlessRunner::HeadlessRunner(Hooks hooks, std::ostream& out, std::ostream& err)
    : hooks_(std::move(hooks)), out_(out), err_(err) {}

int HeadlessRunner::run(std::istream& script) {
    std::string line;
    for (int number = 1; !quit_ && std::getline(script, line); ++number) {
        const ScriptParse parsed = parseScriptLine(line, number);
        if (!parsed.error.empty()) {
            err_ << "klondike: " << parsed.error << '\n';
            return 2;
        }
        if (parsed.command && !execute(*parsed.command)) return 2;
    }
    return 0;
}

bool HeadlessRunner::execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    const auto& n = c.numbers;
    const auto f = [&](size_t i) { return static_cast<float>(n[i]); };
    std::string error;
    switch (c.kind) {
        case K::Frames:
            runFrames(static_cast<long>(n[0]));
            break;
        case K::Wait:
            runFrames(std::lround(n[0] / kFrameSeconds));
            break;
        case K::Tap:
            tap(f(0), f(1));
            break;
        case K::Drag:
            drag(f(0), f(1), f(2), f(3), n.size() > 4 ? static_cast<int>(n[4]) : 8);
            break;
        case K::Press:
            if (!press(c.text, error)) {
                err_ << "klondike: line " << c.line << ": " << error << '\n';
                return false;
            }
            break;
        case K::Text:
            // What a player types reaches the focused text field, if any.
            engine::Director::getInstance()->getEventDispatcher().dispatchTextInput(c.text);
            runFrames(1);
            break;
        case K::Key:
            engine::Director::getInstance()->getEventDispatcher().dispatchKeyReleased(
                static_cast<int>(n[0]));
            runFrames(1);
            break;
        case K::Background:
            hooks_.enterBackground();
            break;
        case K::Foreground:
            hooks_.enterForeground();
            break;
        case K::Dump:
            out_ << hooks_.dump() << '\n';
            out_.flush();
            break;
        case K::Screenshot:
            if (!hooks_.screenshot(c.text, error)) {
                err_ << "klondike: line " << c.line << ": screenshot failed: " << error << '\n';
                return false;
            }
            break;
        case K::Quit:
            quit_ = true;
            break;
    }
    return true;
}

void HeadlessRunner::runFrames(long count) {
    engine::Director* director = engine::Director::getInstance();
    // With the loop stopped (the app in the background) a frame only keeps time.
    for (long i = 0; i < count; ++i) director->mainLoop(static_cast<float>(kFrameSeconds));
}

void HeadlessRunner::tap(float x, float y) {
    engine::EventDispatcher& events = engine::Director::getInstance()->getEventDispatcher();
    events.dispatchTouchBegan({x, y});
    runFrames(1);
    events.dispatchTouchEnded({x, y});
    runFrames(1);
}

void HeadlessRunner::drag(float x1, float y1, float x2, float y2, int steps) {
    engine::EventDispatcher& events = engine::Director::getInstance()->getEventDispatcher();
    events.dispatchTouchBegan({x1, y1});
    runFrames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        events.dispatchTouchMoved({x1 + (x2 - x1) * t, y1 + (y2 - y1) * t});
        runFrames(1);
    }
    events.dispatchTouchEnded({x2, y2});
    runFrames(1);
}

bool HeadlessRunner::press(const std::string& name, std::string& error) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        error = "no scene is running";
        return false;
    }
    std::vector<engine::Node*> layers;
    collectLayers(scene, layers);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (engine::Widget* widget = findVisibleWidget(*it, name)) {
            const engine::Size size = widget->getContentSize();
            const engine::Vec2 centre =
                widget->convertToWorldSpace({size.width / 2, size.height / 2});
            tap(centre.x, centre.y);
            return true;
        }
    }
    error = "no visible widget named '" + name + "'";
    return false;
}
