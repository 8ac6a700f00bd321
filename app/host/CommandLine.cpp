// Parses and checks the command line before anything starts: one table row per option, read by
// getopt_long and printed by --help.
#include "host/CommandLine.h"

#include <getopt.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/core/Clock.h"

namespace {

// A handler checks the value and stores it; it answers why a value is wrong, or "".
using Handler = std::string (*)(CommandLine& options, const std::string& value);

struct Option {
    const char* name;
    const char* valueName;  // nullptr: a switch that takes no value
    char shortName;         // 0: long form only
    const char* help;
    Handler apply;
};

template <typename Number>
bool parseWhole(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && stop == end;
}

using engine::sdl::kLargestWindowSide;
using engine::sdl::kSmallestWindowSide;

// "WxH", each side a whole number of pixels; values that do not fit an int are refused, not
// wrapped round.
bool parseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0;
    int h = 0;
    if (!parseWhole(text.substr(0, x), w) || !parseWhole(text.substr(x + 1), h)) return false;
    if (w < kSmallestWindowSide || h < kSmallestWindowSide || w > kLargestWindowSide ||
        h > kLargestWindowSide) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

// Passes through the stock a solver's position may have left; a deal starts with 3 at most.
constexpr int kMostPasses = 100;

// The path, or a part of it, is something other than a folder. A missing folder is made later.
bool existsButIsNoFolder(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return !S_ISDIR(status.st_mode);
    return errno == ENOTDIR;
}

constexpr Option kOptions[] = {
    {"data-dir", "DIR", 0, "keep the save file (and F12 screenshots) in DIR",
     [](CommandLine& o, const std::string& value) -> std::string {
         if (value.empty()) return "--data-dir needs a folder";
         // A file there would leave the game playing on with nowhere to save.
         if (existsButIsNoFolder(value)) return "--data-dir " + value + " is not a folder";
         o.dataDir = value;
         return "";
     }},
    {"seed", "N", 0, "seed the random numbers with the whole number N",
     [](CommandLine& o, const std::string& value) -> std::string {
         long seed = 0;
         if (!parseWhole(value, seed)) return "--seed takes a whole number";
         o.seed = seed;
         return "";
     }},
    {"now", "\"YYYY-MM-DD HH:MM:SS\"", 0, "start at this local date and time",
     [](CommandLine& o, const std::string& value) -> std::string {
         std::time_t now = 0;
         if (!engine::Clock::parseLocal(value.c_str(), now))
             return "--now takes a date \"YYYY-MM-DD HH:MM:SS\" of the years " +
                    std::to_string(engine::Clock::kFirstYear) + " to " +
                    std::to_string(engine::Clock::kLastYear);
         o.now = now;
         return "";
     }},
    {"headless", nullptr, 0, "no window and no sound: play the --script",
     [](CommandLine& o, const std::string&) -> std::string {
         o.headless = true;
         return "";
     }},
    {"script", "FILE", 0, "with --headless: run the commands in FILE, - for stdin",
     [](CommandLine& o, const std::string& value) -> std::string {
         o.script = value;
         return "";
     }},
    {"size", "WxH", 0, "window size, 64 to 4096 (default: fits the screen)",
     [](CommandLine& o, const std::string& value) -> std::string {
         if (!parseSize(value, o.windowWidth, o.windowHeight))
             return "--size takes WxH, for example 405x720";
         o.windowSizeGiven = true;
         return "";
     }},
    {"verbose", nullptr, 0, "trace files read and platform requests on stderr",
     [](CommandLine& o, const std::string&) -> std::string {
         o.verbose = true;
         return "";
     }},
    {"solve", nullptr, 0, "print whether the --seed deal (or stdin's) can be won",
     [](CommandLine& o, const std::string&) -> std::string {
         o.request = CommandLine::Request::Solve;
         return "";
     }},
    {"draw", "1|3", 0, "with --solve: cards per draw (default 1)",
     [](CommandLine& o, const std::string& value) -> std::string {
         if (value != "1" && value != "3") return "--draw takes 1 or 3";
         o.draw = value == "1" ? 1 : 3;
         return "";
     }},
    {"passes", "N", 0, "with --solve: N passes left (default no limit)",
     [](CommandLine& o, const std::string& value) -> std::string {
         int passes = 0;
         if (!parseWhole(value, passes) || passes < 0 || passes > kMostPasses) {
             return "--passes takes a whole number from 0 to " + std::to_string(kMostPasses);
         }
         o.passes = passes;
         return "";
     }},
    {"help", nullptr, 'h', "print this help and exit",
     [](CommandLine& o, const std::string&) -> std::string {
         o.request = CommandLine::Request::Help;
         return "";
     }},
    {"version", nullptr, 0, "print the version and exit",
     [](CommandLine& o, const std::string&) -> std::string {
         o.request = CommandLine::Request::Version;
         return "";
     }},
};
constexpr int kOptionCount = static_cast<int>(std::size(kOptions));
// getopt_long's code for a row without a short name: above every character.
constexpr int kLongOnly = 256;

int codeOf(int row) {
    return kOptions[row].shortName ? kOptions[row].shortName : kLongOnly + row;
}

int rowOf(int code) {
    for (int row = 0; row < kOptionCount; ++row) {
        if (codeOf(row) == code) return row;
    }
    return -1;
}

std::string optionText(const Option& option) {
    std::string text = std::string("--") + option.name;
    if (option.valueName) text += std::string(" ") + option.valueName;
    return text;
}

}  // namespace

std::string commandLineUsage() {
    const std::string head = "usage: klondike";
    std::string usage = head;
    size_t lineStart = 0;
    for (const Option& option : kOptions) {
        const std::string item = " [" + optionText(option) + "]";
        if (usage.size() - lineStart + item.size() > 79) {
            usage += '\n';
            lineStart = usage.size();
            usage += std::string(head.size(), ' ');
        }
        usage += item;
    }
    return usage + '\n';
}

std::string commandLineHelp() {
    std::string help =
        commandLineUsage() +
        "\nKlondike solitaire in a window: upright, or landscape when wider than tall.\n\n";
    for (const Option& option : kOptions) {
        std::string left = "  ";
        if (option.shortName) left += std::string("-") + option.shortName + ", ";
        left += optionText(option);
        // Long value names push the text to a line of its own.
        help += left.size() < 26 ? left + std::string(26 - left.size(), ' ')
                                 : left + '\n' + std::string(26, ' ');
        help += std::string(option.help) + '\n';
    }
    return help;
}

std::string commandLineVersion() {
    return "klondike " KLONDIKE_VERSION "\n";
}

CommandLineParse parseCommandLine(const std::vector<std::string>& args) {
    option longOptions[kOptionCount + 1] = {};
    std::string shortOptions = "+:";  // stop at the first operand; ':' tells a missing value
    for (int row = 0; row < kOptionCount; ++row) {
        const Option& o = kOptions[row];
        longOptions[row] = {o.name, o.valueName ? required_argument : no_argument, nullptr,
                            codeOf(row)};
        if (o.shortName) shortOptions += std::string(1, o.shortName) + (o.valueName ? ":" : "");
    }
    // getopt_long reorders and keeps pointers into argv: it gets copies of its own.
    std::vector<std::string> words = args;
    words.insert(words.begin(), "klondike");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    CommandLineParse result;
    CommandLine options;
    const auto fail = [&](const std::string& why) {
        result.error = why;
        return result;
    };
    optind = 0;  // glibc: start over, whatever an earlier parse left
    opterr = 0;  // our own messages, not getopt's
    for (;;) {
        const int code = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions, nullptr);
        if (code == -1) break;
        const std::string word = argv[optind - 1];
        if (code == ':') return fail(word + " needs a value");
        const int row = rowOf(code == '?' ? optopt : code);
        if (code == '?') {
            if (row < 0) return fail("unknown argument '" + word + "'");
            return fail(std::string("--") + kOptions[row].name + " takes no value");
        }
        const std::string error = kOptions[row].apply(options, optarg ? optarg : "");
        if (!error.empty()) return fail(error);
    }
    if (optind < argc) return fail("unknown argument '" + words[optind] + "'");
    if (options.request == CommandLine::Request::Play &&
        options.headless != !options.script.empty()) {
        return fail("--headless and --script FILE go together");
    }
    const bool solving = options.request == CommandLine::Request::Solve;
    if (!solving && (options.draw || options.passes)) {
        return fail("--draw and --passes go with --solve");
    }
    if (solving && (options.headless || !options.script.empty())) {
        return fail("--solve plays no script");
    }
    result.options = options;
    return result;
}
