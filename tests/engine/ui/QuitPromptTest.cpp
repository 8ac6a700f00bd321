// The quit box as a window or the page shows it: it asks before the game ends, Enter or a click on
// the box quits, Esc or a click beside it stays, and nothing reaches the game meanwhile.
#include "engine/ui/QuitPrompt.h"

#include <gtest/gtest.h>

#include "engine/event/KeyCodes.h"

namespace {

using engine::QuitPrompt;
using Answer = QuitPrompt::Answer;

TEST(QuitPrompt, EnterOrAClickOnTheBoxQuitsEscOrAClickBesideItStays) {
    const QuitPrompt prompt("Quit Klondike?");
    const struct {
        const char* name;
        Answer answer;
        Answer expected;
    } cases[] = {
        {"Enter", prompt.onKey(engine::key::Enter), Answer::Quit},
        {"Esc", prompt.onKey(engine::kKeyCodeBack), Answer::Stay},
        {"another key", prompt.onKey(engine::key::Space), Answer::Undecided},
        {"click on the box", prompt.onClick(engine::Vec2{360, 640}), Answer::Quit},
        {"click beside it", prompt.onClick(engine::Vec2{360, 200}), Answer::Stay},
        {"click in the margin", prompt.onClick(std::nullopt), Answer::Stay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.answer, c.expected);
    }
}

}  // namespace
