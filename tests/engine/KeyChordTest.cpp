// The key rule every backend follows: modifiers added, the back key and Esc bare, typing keys
// silent while a text field takes them.
#include "engine/event/KeyChord.h"

#include <gtest/gtest.h>

#include "engine/event/KeyCodes.h"

namespace {

using namespace engine;

TEST(KeyChord, ModifiersAddToKeysButNotToTheBackKeyAndTypingKeysAreTextWhileTyping) {
    const struct {
        const char* name;
        int code;
        HeldModifiers held;
        Typing typing;
        std::optional<int> expected;
    } cases[] = {
        {"Ctrl+Shift+Z", key::Z, {true, true}, Typing::No, key::Z | key::Ctrl | key::Shift},
        {"Shift+Tab", key::Tab, {false, true}, Typing::No, key::Tab | key::Shift},
        {"Shift+Back is the back key", kKeyCodeBack, {false, true}, Typing::No, kKeyCodeBack},
        {"Ctrl+Esc is Esc", key::Escape, {true, false}, Typing::No, key::Escape},
        {"Esc while typing", key::Escape, {}, Typing::Yes, key::Escape},
        {"a letter while typing", key::H, {}, Typing::Yes, std::nullopt},
        {"Space while typing", key::Space, {}, Typing::Yes, std::nullopt},
        {"Tab while typing", key::Tab, {}, Typing::Yes, std::nullopt},
        {"Enter while typing", key::Enter, {}, Typing::Yes, key::Enter},
        {"the back key while typing", kKeyCodeBack, {}, Typing::Yes, kKeyCodeBack},
        {"a key without a code", 0, {true, false}, Typing::No, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keyChord(c.code, c.held, c.typing), c.expected);
    }
}

}  // namespace
