// One line of a headless script, parsed and checked before anything runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind {
        Frames,
        Wait,
        Tap,
        Drag,
        Press,
        Text,
        Key,        // a key's release by its number: the phone's back key is 6
        Keystroke,  // a desktop key by its name, pressed and released
        Background,
        Foreground,
        Dump,
        Screenshot,
        Size,
        Quit
    };

    Kind kind = Kind::Quit;
    std::vector<double> numbers;  // the numeric arguments, in order; a keystroke's key code
    std::string text;  // the widget name of press, the file of screenshot, the typed text
    int line = 0;
};

struct ScriptParse {
    std::optional<ScriptCommand> command;  // empty for blank and comment lines
    std::string error;                     // set when the line is malformed
};

// Parses one line; `#` starts a comment. Errors name the line: "line 3: ...".
ScriptParse parseScriptLine(const std::string& line, int lineNumber);
