// The headless runner's commands: frames, touches, keys, background and foreground, dumps.
#include "host/HeadlessRunner.h"

#include <cmath>
#include <optional>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/event/EventDispatcher.h"
#include "host/LineReader.h"
#include "host/WidgetFinder.h"

HeadlessRunner::HeadlessRunner(Hooks hooks, std::ostream& out, std::ostream& err)
    : hooks_(std::move(hooks)), out_(out), err_(err) {}

int HeadlessRunner::run(std::istream& script) {
    host::LineReader lines(script, host::LineReader::kScriptLimits);
    std::string line;
    while (!quit_) {
        const host::LineReader::Result read = lines.next(line);
        if (read == host::LineReader::Result::End) break;
        if (read != host::LineReader::Result::Line) {
            err_ << "klondike: " << lines.problem(read, line) << '\n';
            return 2;
        }
        const ScriptParse parsed = parseScriptLine(line, lines.lineNumber());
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
        case K::Keystroke: {
            engine::EventDispatcher& events = engine::Director::getInstance()->getEventDispatcher();
            events.dispatchKeyPressed(static_cast<int>(n[0]));
            runFrames(1);
            events.dispatchKeyReleased(static_cast<int>(n[0]));
            runFrames(1);
            break;
        }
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
        case K::Size:
            // A window resized or a phone turned: a frame of another shape, at once, then one
            // frame (as after a key), which also lets go of what the turn made and dropped.
            engine::Director::getInstance()->setFrameSize(f(0), f(1));
            runFrames(1);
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
    const std::optional<engine::Vec2> centre = widgetCentre(*scene, name);
    if (!centre) {
        error = "no visible widget named " + host::quoteStart(name);
        return false;
    }
    tap(centre->x, centre->y);
    return true;
}
