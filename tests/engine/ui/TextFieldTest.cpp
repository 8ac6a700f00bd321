// Text fields: the length limit in whole UTF-8 characters, typed text through the focus hook,
// backspace, and the events each edit sends.
#include "engine/ui/TextField.h"

#include <vector>

#include "UiFixture.h"

namespace engine::test {
namespace {

using Ev = TextField::EventType;

class TextFields : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        field = TextField::create("Your name", "", 20);
        field->setContentSize(Size(200, 40));
        field->setPosition(100, 100);
        field->addEventListener([this](Ref*, Ev type) { seen.push_back(type); });
        addLayer()->addChild(field);
        frames(1);
    }

    TextField* field = nullptr;
    std::vector<Ev> seen;
};

TEST_F(TextFields, TypedTextStopsAtTheLimitInWholeCharacters) {
    struct Case {
        const char* name;
        int maxLength;
        std::vector<std::string> typed;
        std::string expected;
    } cases[] = {
        {"AsciiCutAtTheLimit", 3, {"ab", "cd"}, "abc"},
        {"ThreeByteCharactersCountAsOne",
         3,
         {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86"},
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {"MixedWidths", 4, {"a\xC3\xA9", "\xF0\x9F\x98\x80zz"}, "a\xC3\xA9\xF0\x9F\x98\x80z"},
        {"NoLimit", 0, {"abcdefghij", "klm"}, "abcdefghijklm"},
        {"BackspaceMakesRoom", 2, {"ab", "\b", "c"}, "ac"},
        {"BackspaceRemovesAWholeCharacter", 5, {"x\xE6\x97\xA5\b"}, "x"},
        {"ControlCharactersAreDropped", 5, {"a\nb\tc"}, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->setString("");
        field->setMaxLength(c.maxLength);
        tap({100, 100});
        ASSERT_TRUE(field->isAttached());
        for (const std::string& text : c.typed) events().dispatchTextInput(text);
        EXPECT_EQ(field->getString(), c.expected);
    }
}

TEST_F(TextFields, SetStringAndAShorterLimitCutTooWithoutSplittingACharacter) {
    field->setMaxLength(2);
    field->setString("\xC3\xA9\xC3\xA8\xC3\xA0");
    EXPECT_EQ(field->getString(), "\xC3\xA9\xC3\xA8");
    field->setMaxLength(1);
    EXPECT_EQ(field->getString(), "\xC3\xA9");
}

TEST_F(TextFields, FocusComesByTapAndEditsSendTheirEvents) {
    events().dispatchTextInput("ignored");  // no field has the focus yet
    EXPECT_EQ(field->getString(), "");
    tap({100, 100});
    events().dispatchTextInput("ab");
    events().dispatchTextInput("\b");
    field->detachWithIME();
    events().dispatchTextInput("c");
    EXPECT_EQ(field->getString(), "a");
    EXPECT_EQ(seen, (std::vector<Ev>{Ev::ATTACH_WITH_IME, Ev::INSERT_TEXT, Ev::DELETE_BACKWARD,
                                     Ev::DETACH_WITH_IME}));
}

TEST_F(TextFields, FieldRemovedWhileFocusedLeavesNoReceiverBehind) {
    tap({100, 100});
    ASSERT_TRUE(events().hasTextInputReceiver());
    field->removeFromParent();
    frames(1);
    EXPECT_FALSE(events().hasTextInputReceiver());
    events().dispatchTextInput("late");  // would reach a freed field
}

}  // namespace
}  // namespace engine::test
