// Runs a headless script against the live game: frames on virtual time, synthetic touches
// and keys, app background/foreground, dumps and screenshots.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "host/ScriptCommand.h"

class HeadlessRunner {
  public:
    struct Hooks {
        std::function<std::string()> dump;  // one JSON line
        // Writes the current frame; false with a reason when it cannot.
        std::function<bool(const std::string& path, std::string& error)> screenshot;
        std::function<void()> enterBackground;
        std::function<void()> enterForeground;
    };

    HeadlessRunner(Hooks hooks, std::ostream& out, std::ostream& err);

    // Runs every line as it arrives; returns the exit code: 0, or 2 on the first bad line, a
    // line or a script beyond LineReader::kScriptLimits.
    int run(std::istream& script);

    static constexpr double kFrameSeconds = 1.0 / 60;

  private:
    bool execute(const ScriptCommand& command);
    void runFrames(long count);
    void tap(float x, float y);
    void drag(float x1, float y1, float x2, float y2, int steps);
    bool press(const std::string& name, std::string& error);

    Hooks hooks_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
};
