// The keyboard on the real table: each shortcut does what its button does, redo plays undone
// steps again, keys wait while a dialog is up, and Tab, the arrows and Enter play cards.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/event/KeyCodes.h"
#include "shell/KeyBindings.h"

namespace {

using KeyboardSceneTest = TableFixture;
using namespace engine::key;

TEST(KeyBindings, EachScreenNamesTheActionsOfItsKeys) {
    const KeyScreen TITLE = KeyScreen::Title, TABLE = KeyScreen::Table, DIALOG = KeyScreen::Dialog;
    const struct {
        KeyScreen screen;
        int code;
        std::optional<KeyAction> action;
    } cases[] = {
        {TABLE, Z | Ctrl, KeyAction::Undo},
        {TABLE, Z | Ctrl | Shift, KeyAction::Redo},
        {TABLE, Y | Ctrl, KeyAction::Redo},
        {TABLE, N | Ctrl, KeyAction::NewGame},
        {TABLE, H, KeyAction::Hint},
        {TABLE, Space, KeyAction::Draw},
        {TABLE, D, KeyAction::Draw},
        {TABLE, A, KeyAction::AutoCollect},
        {TABLE, F1, KeyAction::HowToPlay},
        {TABLE, Tab, KeyAction::FocusNext},
        {TABLE, Tab | Shift, KeyAction::FocusPrevious},
        {TABLE, Up, KeyAction::FocusUp},
        {TABLE, Enter, KeyAction::Choose},
        {TABLE, Escape, KeyAction::Leave},
        {TABLE, Z, std::nullopt},         // undo wants Ctrl
        {TABLE, H | Ctrl, std::nullopt},  // a held Ctrl is another key
        {TABLE, N, std::nullopt},
        {TITLE, Enter, KeyAction::Choose},
        {TITLE, Space, KeyAction::Choose},
        {TITLE, Escape, KeyAction::Leave},
        {TITLE, H, std::nullopt},
        {DIALOG, Enter, KeyAction::Choose},
        {DIALOG, Space, KeyAction::Choose},  // no stock to draw from in a dialog
        {DIALOG, Tab | Shift, KeyAction::FocusPrevious},
        {DIALOG, Left, KeyAction::FocusLeft},
        {DIALOG, Escape, KeyAction::Leave},
        {DIALOG, Z | Ctrl, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(keyActionFor(c.screen, c.code), c.action);
    }
    // The phone's back key is every screen's own, never a binding.
    for (KeyScreen screen : {TITLE, TABLE, DIALOG})
        EXPECT_EQ(keyActionFor(screen, engine::kKeyCodeBack), std::nullopt);
    EXPECT_FALSE(isGameKey(engine::kKeyCodeBack));
    EXPECT_TRUE(isGameKey(Escape));
    EXPECT_FALSE(isGameKey(F1 | Ctrl));
}

TEST_F(KeyboardSceneTest, ShortcutsDoWhatTheirButtonsDo) {
    makeTable(21);
    settle();
    const table::TableState dealt = table->getTable();
    touches().dispatchKeyPressed(Z | Ctrl);  // the undo button is still disabled
    EXPECT_EQ(table->getTable(), dealt);
    touches().dispatchKeyPressed(Space);
    touches().dispatchKeyPressed(D);
    seconds(0.5f);
    EXPECT_EQ(pile(11).size(), 2u);
    EXPECT_TRUE(played("music/tip_open_card.mp3"));
    audio->effectsPlayed.clear();
    touches().dispatchKeyPressed(H);
    frames(1);
    EXPECT_TRUE(played("sound/click.mp3")) << "the hint button's click";
    touches().dispatchKeyPressed(A);  // no auto-collect button shows: nothing
    EXPECT_FALSE(table->getIsAutoCollecting());
    touches().dispatchKeyPressed(Z | Ctrl);
    seconds(0.5f);
    EXPECT_EQ(pile(11).size(), 1u);
    EXPECT_EQ(uiData::curMoveStep, 3);
    touches().dispatchKeyPressed(Y | Ctrl);
    seconds(0.5f);
    EXPECT_EQ(pile(11).size(), 2u);
    EXPECT_EQ(uiData::curMoveStep, 4);
    touches().dispatchKeyPressed(N | Ctrl);
    settle();
    EXPECT_EQ(uiData::curMoveStep, 0);
    EXPECT_NE(table->getTable().dealRecord, dealt.dealRecord);
}

// The piles and the score of a table's text, without its step count.
std::string withoutSteps(const LayerMainUI* table) {
    table::TableState t = table->getTable();
    t.steps = 0;
    return table::printTable(t);
}

TEST_F(KeyboardSceneTest, RedoReplaysStepsWithTheirPointsAndANewMoveEndsIt) {
    tableAt("0: #50 A1 1: 92 11: 81 12: #K3");
    press(table->getOpenCardButton());  // draw K3
    seconds(0.3f);
    tap(topOf(0));  // A1 to a foundation, turning 50 up
    seconds(0.3f);
    const std::string played = withoutSteps(table);
    const int score = uiData::curScore;
    for (int i = 0; i < 2; ++i) touches().dispatchKeyPressed(Z | Ctrl);
    seconds(0.5f);
    EXPECT_EQ(pile(11).size(), 1u);
    EXPECT_EQ(uiData::curScore, 0);
    for (int i = 0; i < 2; ++i) touches().dispatchKeyPressed(Z | Ctrl | Shift);
    seconds(0.5f);
    EXPECT_EQ(withoutSteps(table), played);
    EXPECT_EQ(uiData::curScore, score);
    EXPECT_EQ(uiData::curMoveStep, 6) << "two steps, two undos, two redos";
    EXPECT_TRUE(cardAt(0, 0)->isOpen);
    // Undo, then a new move (K3 to an empty pile): nothing is left to redo.
    touches().dispatchKeyPressed(Z | Ctrl);
    seconds(0.3f);
    tap(topOf(11));
    seconds(0.3f);
    ASSERT_EQ(pile(2).size(), 1u);
    const std::string afterTap = text();
    touches().dispatchKeyPressed(Y | Ctrl);
    seconds(0.3f);
    EXPECT_EQ(text(), afterTap);
}

TEST_F(KeyboardSceneTest, RedoAfterTheUndoOfARecycleTurnsTheWasteBackAgain) {
    tableAt("11: 21 A3 50");
    press(table->getOpenCardButton());  // recycle
    seconds(0.3f);
    const std::string recycled = withoutSteps(table);
    touches().dispatchKeyPressed(Z | Ctrl);
    seconds(0.3f);
    EXPECT_EQ(pile(11).size(), 3u);
    touches().dispatchKeyPressed(Y | Ctrl);
    seconds(0.3f);
    EXPECT_EQ(withoutSteps(table), recycled);
    for (const table::TableCard& c : pile(12)) {
        EXPECT_FALSE(table->nodeOf(c.card)->isOpen);
    }
}

TEST_F(KeyboardSceneTest, RedoIsRefusedOnceAnAutoCollectMovedTheCards) {
    tableAt("0: 21 1: A1 2: 31");
    tap(topOf(1));  // A1 up, every card open: the auto-collect button shows
    seconds(0.3f);
    ASSERT_TRUE(table->isAutoCollectShown());
    touches().dispatchKeyPressed(Z | Ctrl);
    seconds(0.3f);
    ASSERT_EQ(table->getTable().redoSteps.size(), 1u);
    touches().dispatchKeyPressed(A);
    seconds(0.2f);
    EXPECT_TRUE(table->getTable().redoSteps.empty());
    const std::string collected = text();
    touches().dispatchKeyPressed(Y | Ctrl);
    frames(1);
    EXPECT_EQ(text(), collected);
}

TEST_F(KeyboardSceneTest, KeysWaitWhileADialogIsUpButTheBackKeyStillAsksToQuit) {
    makeTable(21);
    settle();
    touches().dispatchKeyPressed(F1);
    frames(1);
    ASSERT_TRUE(table->hasDialogOpen());
    const table::TableState before = table->getTable();
    // The table's shortcuts that are none of the rules page's (Space would press its button).
    touches().dispatchKeyPressed(D);
    touches().dispatchKeyPressed(N | Ctrl);
    frames(1);
    EXPECT_EQ(table->getTable(), before);
    touches().dispatchKeyReleased(engine::kKeyCodeBack);
    EXPECT_EQ(sdk->calls.back(), "onQuit");
    EXPECT_TRUE(table->hasDialogOpen()) << "the back key closes no dialog";
}

TEST_F(KeyboardSceneTest, TabShowsTheRingEnterPicksAndDropsAndTheMouseHidesIt) {
    tableAt("0: 50 1: 61 2: #30 K0 Q1");
    EXPECT_FALSE(table->isFocusShown());
    touches().dispatchKeyPressed(Tab);  // the first focus key shows the ring on pile 0
    ASSERT_TRUE(table->isFocusShown());
    EXPECT_EQ(table->getFocus(), (table::Focus{0, 0}));
    touches().dispatchKeyPressed(Enter);
    EXPECT_TRUE(table->hasKeyboardPick());
    touches().dispatchKeyPressed(Right);
    EXPECT_EQ(table->getFocus().pile, 1);
    touches().dispatchKeyPressed(Enter);  // 50 onto 61
    seconds(0.3f);
    EXPECT_EQ(text(), textOf("1: 61 50 2: #30 K0 Q1 steps=1 score=5"));
    // Up the face-up run of pile 2 to the king, then to an empty pile: the run moves.
    touches().dispatchKeyPressed(Right);
    touches().dispatchKeyPressed(Up);
    EXPECT_EQ(table->getFocus(), (table::Focus{2, 1}));
    touches().dispatchKeyPressed(Enter);
    touches().dispatchKeyPressed(Left);
    touches().dispatchKeyPressed(Left);
    touches().dispatchKeyPressed(Enter);
    seconds(0.3f);
    EXPECT_EQ(text(), textOf("0: K0 Q1 1: 61 50 2: 30 steps=2 score=10"));
    // A refused drop shakes and keeps the piles.
    touches().dispatchKeyPressed(Enter);  // pick Q1 (the top of pile 0)
    touches().dispatchKeyPressed(Right);
    touches().dispatchKeyPressed(Enter);  // Q1 onto 50: refused
    seconds(0.3f);
    EXPECT_EQ(text(), textOf("0: K0 Q1 1: 61 50 2: 30 steps=2 score=10"));
    EXPECT_TRUE(played("music/shake.ogg"));
    // Picked, then a shortcut that changes the piles: the pick goes back first.
    touches().dispatchKeyPressed(Enter);
    ASSERT_TRUE(table->hasKeyboardPick());
    touches().dispatchKeyPressed(Z | Ctrl);
    seconds(0.3f);
    EXPECT_FALSE(table->hasKeyboardPick());
    touches().dispatchKeyPressed(Y | Ctrl);
    seconds(0.3f);
    ASSERT_EQ(text(), textOf("0: K0 Q1 1: 61 50 2: 30 steps=4 score=10"));
    // Picked again, then the mouse: the ring goes and the cards lie where they were.
    touches().dispatchKeyPressed(Enter);
    ASSERT_TRUE(table->hasKeyboardPick());
    tap({360, 300});
    EXPECT_FALSE(table->isFocusShown());
    EXPECT_FALSE(table->hasKeyboardPick());
    EXPECT_EQ(topOf(1), engine::Vec2(156, 890));
}

}  // namespace
