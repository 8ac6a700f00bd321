#include "host/ScriptCommand.h"

#include <gtest/gtest.h>

#include "engine/event/KeyCodes.h"

TEST(ScriptParse, AcceptsEveryCommandWithItsArguments) {
    struct Case {
        const char* line;
        ScriptCommand::Kind kind;
        std::vector<double> numbers;
        const char* text;
    };
    using K = ScriptCommand::Kind;
    const Case cases[] = {
        {"frames 10", K::Frames, {10}, ""},
        {"wait 1.5", K::Wait, {1.5}, ""},
        {"tap 358 900", K::Tap, {358, 900}, ""},
        {"drag 1 2 3 4", K::Drag, {1, 2, 3, 4}, ""},
        {"drag 1 2 3 4 12", K::Drag, {1, 2, 3, 4, 12}, ""},
        {"press Button_play", K::Press, {}, "Button_play"},
        {"text Zoë  the  Great ", K::Text, {}, "Zoë  the  Great"},
        {"  key 6   # back", K::Key, {6}, ""},
        {"key -2147483648", K::Key, {-2147483648.0}, ""},
        {"key Escape", K::Keystroke, {engine::key::Escape}, ""},
        {"key F1", K::Keystroke, {engine::key::F1}, ""},
        {"key Shift+Tab", K::Keystroke, {engine::key::Tab | engine::key::Shift}, ""},
        {"key Ctrl+Shift+z",
         K::Keystroke,
         {engine::key::Z | engine::key::Ctrl | engine::key::Shift},
         ""},
        {"background", K::Background, {}, ""},
        {"foreground", K::Foreground, {}, ""},
        {"dump", K::Dump, {}, ""},
        {"screenshot out/table.png", K::Screenshot, {}, "out/table.png"},
        {"size 1280 720", K::Size, {1280, 720}, ""},
        {"quit", K::Quit, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptParse parsed = parseScriptLine(c.line, 4);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        ASSERT_TRUE(parsed.command);
        EXPECT_EQ(parsed.command->kind, c.kind);
        EXPECT_EQ(parsed.command->numbers, c.numbers);
        EXPECT_EQ(parsed.command->text, c.text);
        EXPECT_EQ(parsed.command->line, 4);
    }
}

TEST(ScriptParse, BlankAndCommentLinesAreNoCommand) {
    for (const char* line : {"", "   ", "# only a comment", "\t# indented"}) {
        const ScriptParse parsed = parseScriptLine(line, 1);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_TRUE(parsed.error.empty()) << line;
    }
}

TEST(ScriptParse, MalformedLinesNameTheLine) {
    for (const char* line : {"jump 3",
                             "frames",
                             "frames -1",
                             "frames 2.5",
                             "frames ten",
                             "wait -1",
                             "tap 1",
                             "tap 1 2 3",
                             "drag 1 2 3",
                             "drag 1 2 3 4 0",
                             "press",
                             "press a b",
                             "key",
                             "key 6.5",
                             "key 1e300",  // no int holds it
                             "key -2147483649",
                             "key Esc",    // no such name
                             "key Ctrl+",  // a modifier alone
                             "key Escape Enter",
                             "dump now",
                             "text",
                             "text   ",
                             "screenshot",
                             "screenshot out.jpg",
                             "size 1280",
                             "size 1280 63",
                             "size 4097 720",
                             "size 1280.5 720",
                             "tap nan 3",
                             "tap 1e999 3"}) {
        const ScriptParse parsed = parseScriptLine(line, 7);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_EQ(parsed.error.rfind("line 7: ", 0), 0u) << line << " -> " << parsed.error;
    }
}
