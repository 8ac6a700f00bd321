// The quit box as a window or the page shows it: it asks before the game ends, Enter or a click on
// the box quits, Esc or a click beside it stays, and nothing reaches the game meanwhile.
#include "engine/ui/QuitPrompt.h"

#include <gtest/gtest.h>

#include "engine/event/KeyCodes.h"

namespace {

using engine::QuitPrompt;
using Answer = QuitPrompt::Answer;

TEST(QuitPrompt, EnterOrAClickOnTheBoxQuitsEscOrAClickBesideItStays) {
    const QuitPrompt prompt("Quit Klondike?", "Enter or a click here: quit    Esc: stay");
    const engine::Size upright{720, 1280};
    const engine::Size sideways{1280, 720};
    const struct {
        const char* name;
        Answer answer;
        Answer expected;
    } cases[] = {
        {"Enter", prompt.onKey(engine::key::Enter), Answer::Quit},
        {"Esc", prompt.onKey(engine::key::Escape), Answer::Stay},
        {"the back key", prompt.onKey(engine::kKeyCodeBack), Answer::Stay},
        {"another key", prompt.onKey(engine::key::Space), Answer::Undecided},
        {"click on the box", prompt.onClick(engine::Vec2{360, 640}, upright), Answer::Quit},
        {"click beside it", prompt.onClick(engine::Vec2{360, 200}, upright), Answer::Stay},
        {"click in the margin", prompt.onClick(std::nullopt, upright), Answer::Stay},
        // The box stands in the middle of a landscape picture, off the portrait one's middle.
        {"click on the landscape box", prompt.onClick(engine::Vec2{900, 360}, sideways),
         Answer::Quit},
        {"click beside it", prompt.onClick(engine::Vec2{360, 640}, sideways), Answer::Stay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.answer, c.expected);
    }
}

}  // namespace
