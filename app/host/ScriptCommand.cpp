// Parser of the headless script language; every argument is checked for kind and range.
#include "host/ScriptCommand.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/event/KeyCodes.h"

#include "host/LineReader.h"

namespace {

struct Grammar {
    const char* name;
    ScriptCommand::Kind kind;
    int minNumbers;
    int maxNumbers;
    bool takesText;
    bool takesRestOfLine = false;  // the text is everything after the command, spaces included
};

constexpr Grammar kGrammar[] = {
    {"frames", ScriptCommand::Kind::Frames, 1, 1, false},
    {"wait", ScriptCommand::Kind::Wait, 1, 1, false},
    {"tap", ScriptCommand::Kind::Tap, 2, 2, false},
    {"drag", ScriptCommand::Kind::Drag, 4, 5, false},
    {"press", ScriptCommand::Kind::Press, 0, 0, true},
    {"text", ScriptCommand::Kind::Text, 0, 0, true, true},
    {"key", ScriptCommand::Kind::Key, 1, 1, false},
    {"background", ScriptCommand::Kind::Background, 0, 0, false},
    {"foreground", ScriptCommand::Kind::Foreground, 0, 0, false},
    {"dump", ScriptCommand::Kind::Dump, 0, 0, false},
    {"screenshot", ScriptCommand::Kind::Screenshot, 0, 0, true},
    {"size", ScriptCommand::Kind::Size, 2, 2, false},
    {"quit", ScriptCommand::Kind::Quit, 0, 0, false},
};

struct NamedKey {
    const char* name;
    int code;
};

constexpr NamedKey kKeyNames[] = {
    {"Escape", engine::key::Escape}, {"Enter", engine::key::Enter}, {"Space", engine::key::Space},
    {"Tab", engine::key::Tab},       {"Left", engine::key::Left},   {"Right", engine::key::Right},
    {"Up", engine::key::Up},         {"Down", engine::key::Down},   {"F1", engine::key::F1},
};

// "Escape", "Enter", "Shift+Tab", "Ctrl+z": a key the game knows, with its modifiers; 0 for
// none.
int keyNamed(std::string_view name) {
    int modifiers = 0;
    for (;;) {
        if (name.starts_with("Ctrl+")) {
            modifiers |= engine::key::Ctrl;
            name.remove_prefix(5);
        } else if (name.starts_with("Shift+")) {
            modifiers |= engine::key::Shift;
            name.remove_prefix(6);
        } else {
            break;
        }
    }
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return engine::key::letter(name[0]) | modifiers;
    for (const NamedKey& k : kKeyNames) {
        if (name == k.name) return k.code | modifiers;
    }
    return 0;
}

bool parseNumber(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size() && std::isfinite(out);
}

bool isWholeNonNegative(double v) {
    return v >= 0 && v == std::floor(v) && v <= 1e7;
}

// Range rules a well-formed line must also meet.
std::string checkRanges(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::Frames:
            return isWholeNonNegative(c.numbers[0]) ? "" : "frames takes a whole number >= 0";
        case K::Wait:
            return c.numbers[0] >= 0 && c.numbers[0] <= 1e6 ? "" : "wait takes seconds >= 0";
        case K::Drag:
            if (c.numbers.size() == 5 && (!isWholeNonNegative(c.numbers[4]) || c.numbers[4] < 1)) {
                return "drag steps must be a whole number >= 1";
            }
            return "";
        case K::Key:
            // Within an int, which the key code becomes.
            return c.numbers[0] == std::floor(c.numbers[0]) && c.numbers[0] >= INT_MIN &&
                           c.numbers[0] <= INT_MAX
                       ? ""
                       : "key takes a whole key code";
        case K::Size:
            // As --size allows.
            for (double side : c.numbers) {
                if (side != std::floor(side) || side < 64 || side > 4096)
                    return "size takes a width and a height of 64 to 4096 pixels";
            }
            return "";
        case K::Screenshot:
            return c.text.size() > 4 && c.text.compare(c.text.size() - 4, 4, ".png") == 0
                       ? ""
                       : "screenshot takes a FILE.png";
        default:
            return "";
    }
}

}  // namespace

ScriptParse parseScriptLine(const std::string& rawLine, int lineNumber) {
    ScriptParse result;
    const std::string line = rawLine.substr(0, rawLine.find('#'));
    std::istringstream words(line);
    std::string name;
    if (!(words >> name)) return result;
    const auto fail = [&](const std::string& why) {
        result.error = "line " + std::to_string(lineNumber) + ": " + why;
        return result;
    };
    const Grammar* grammar = nullptr;
    for (const Grammar& g : kGrammar) {
        if (name == g.name) grammar = &g;
    }
    if (!grammar) return fail("unknown command " + host::quoteStart(name));

    ScriptCommand command;
    command.kind = grammar->kind;
    command.line = lineNumber;
    std::vector<std::string> args;
    if (!grammar->takesRestOfLine) {
        for (std::string word; words >> word;) args.push_back(word);
    }
    if (grammar->takesRestOfLine) {
        std::string rest;
        std::getline(words >> std::ws, rest);
        while (!rest.empty() &&
               (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) {
            rest.pop_back();
        }
        if (rest.empty()) return fail(name + " takes the text to type");
        command.text = rest;
    } else if (double number = 0; grammar->kind == ScriptCommand::Kind::Key && args.size() == 1 &&
                                  !parseNumber(args[0], number)) {
        // A name rather than a number: a keystroke of the desktop's keyboard.
        const int code = keyNamed(args[0]);
        if (code == 0) return fail("'" + args[0] + "' is no key the game knows");
        command.kind = ScriptCommand::Kind::Keystroke;
        command.numbers.push_back(code);
    } else if (grammar->takesText) {
        if (args.size() != 1) return fail(name + " takes one name");
        command.text = args[0];
    } else {
        const int count = static_cast<int>(args.size());
        if (count < grammar->minNumbers || count > grammar->maxNumbers) {
            return fail("wrong number of arguments to " + name);
        }
        for (const std::string& word : args) {
            double value = 0;
            if (!parseNumber(word, value)) return fail(host::quoteStart(word) + " is not a number");
            command.numbers.push_back(value);
        }
    }
    if (std::string why = checkRanges(command); !why.empty()) return fail(why);
    result.command = command;
    return result;
}
