// Parses and checks the command line before anything starts.
#include "host/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"

namespace {

bool parseLong(const std::string& text, long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && errno == 0 && end == text.c_str() + text.size();
}

bool parseSize(const std::string& text, int& width, int& height) {
    char rest = 0;
    return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) == 2 && width >= 64 &&
           height >= 64 && width <= 16384 && height <= 16384;
}

}  // namespace

const char* commandLineUsage() {
    return "usage: klondike [--data-dir DIR] [--seed N] [--now \"YYYY-MM-DD HH:MM:SS\"]\n"
           "                [--headless --script FILE] [--size WxH]\n";
}

CommandLineParse parseCommandLine(const std::vector<std::string>& args) {
    CommandLineParse result;
    CommandLine options;
    const auto fail = [&](const std::string& why) {
        result.error = why;
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        const bool takesValue = arg == "--data-dir" || arg == "--seed" || arg == "--now" ||
                                arg == "--script" || arg == "--size";
        if (!takesValue) return fail("unknown argument '" + arg + "'");
        if (i + 1 >= args.size()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--data-dir") {
            if (value.empty()) return fail("--data-dir needs a folder");
            options.dataDir = value;
        } else if (arg == "--seed") {
            long seed = 0;
            if (!parseLong(value, seed)) return fail("--seed takes a whole number");
            options.seed = seed;
        } else if (arg == "--now") {
            std::time_t now = 0;
            if (!engine::Clock::parseLocal(value.c_str(), now)) {
                return fail("--now takes a date \"YYYY-MM-DD HH:MM:SS\"");
            }
            options.now = now;
        } else if (arg == "--script") {
            options.script = value;
        } else if (!parseSize(value, options.windowWidth, options.windowHeight)) {
            return fail("--size takes WxH, for example 405x720");
        }
    }
    if (options.headless != !options.script.empty()) {
        return fail("--headless and --script FILE go together");
    }
    result.options = options;
    return result;
}
