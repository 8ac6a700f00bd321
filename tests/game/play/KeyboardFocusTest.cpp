// Where Tab and the arrows take the focus: rows and columns as laid out (the left-handed table
// steers as it looks), Up and Down along a column's face-up cards.
#include "play/KeyboardFocus.h"

#include "../table/RulesFixture.h"

namespace rulestest {
namespace {

struct FocusCase {
    const char* name;
    const PileSpots& layout;
    Focus from;
    FocusMove move;
    Focus to;
};

TEST(KeyboardFocus, ArrowsAndTabFollowTheLayout) {
    // Pile 2 holds a face-down card under two face-up ones; the stock is empty.
    const TableState t = tableOf("0: 50 1: 61 2: #30 K0 Q1 7: A2 11: 90");
    const FocusCase cases[] = {
        {"right along the columns", LIST_XY_RIGHT, {0, 0}, FocusMove::Right, {1, 0}},
        {"left at the row's end stays", LIST_XY_RIGHT, {0, 0}, FocusMove::Left, {0, 0}},
        {"left-handed: right goes to the lower pile number",
         LIST_XY_LEFT,
         {1, 0},
         FocusMove::Right,
         {0, 0}},
        {"up a column's face-up run", LIST_XY_RIGHT, {2, 2}, FocusMove::Up, {2, 1}},
        {"past the face-up run: the row above", LIST_XY_RIGHT, {2, 1}, FocusMove::Up, {9, -1}},
        {"down from a foundation to the column below",
         LIST_XY_RIGHT,
         {7, 0},
         FocusMove::Down,
         {0, 0}},
        {"down a run to its top card", LIST_XY_RIGHT, {2, 1}, FocusMove::Down, {2, 2}},
        {"tab: the top row first, left to right", LIST_XY_RIGHT, {12, -1}, FocusMove::Next, {0, 0}},
        {"tab from the last column wraps to the first foundation",
         LIST_XY_RIGHT,
         {6, -1},
         FocusMove::Next,
         {7, 0}},
        {"shift-tab back over the waste", LIST_XY_RIGHT, {12, -1}, FocusMove::Previous, {11, 0}},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(moveFocus(t, c.layout, c.from, c.move), c.to);
    }
}

TEST(KeyboardFocus, AFocusOnCardsThatMovedSettlesOnThePilesTop) {
    const TableState t = tableOf("0: 50 2: #30 K0");
    EXPECT_EQ(settleFocus(t, {2, 1}), (Focus{2, 1}));
    EXPECT_EQ(settleFocus(t, {2, 0}), (Focus{2, 1})) << "a face-down card is no focus";
    EXPECT_EQ(settleFocus(t, {0, 3}), (Focus{0, 0}));
    EXPECT_EQ(settleFocus(t, {4, 0}), (Focus{4, -1}));
    EXPECT_EQ(focusPosition(t, LIST_XY_RIGHT, {4, -1}), engine::Vec2(459, 940));
}

}  // namespace
}  // namespace rulestest
