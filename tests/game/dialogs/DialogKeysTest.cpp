// The keyboard in every dialog: Esc closes it as its close button (or a tap beside it) would and
// never asks to quit, while the phone's back key still asks to quit and closes nothing; Enter
// presses the default button, Tab and the arrows move a ring over the buttons it shows.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "DialogFixture.h"
#include "daily/LayerDaily.h"
#include "daily/LayerDailyHelp.h"
#include "daily/LayerDailyTop.h"
#include "dialogs/LayerCantMove.h"
#include "dialogs/LayerHelpTeach.h"
#include "dialogs/LayerHowToPlay.h"
#include "dialogs/LayerPauseGame.h"
#include "dialogs/LayerRate.h"
#include "dialogs/LayerSet.h"
#include "dialogs/LayerStatisic.h"
#include "dialogs/LayerSubmit.h"
#include "dialogs/LayerThemes.h"
#include "dialogs/LayerTop.h"
#include "dialogs/LayerWinEngine.h"
#include "engine/event/KeyCodes.h"
#include "shell/DialogKeys.h"

namespace {

using namespace engine::key;

class DialogKeysTest : public DialogFixture {
  protected:
    // A keystroke as a keyboard gives it: down, a frame, up.
    void keystroke(int code) {
        touches().dispatchKeyPressed(code);
        frames(1);
        touches().dispatchKeyReleased(code);
        frames(1);
    }

    static bool has(engine::Node* parent, engine::Node* child) {
        for (engine::Node* c : parent->getChildren()) {
            if (c == child) return true;
        }
        return false;
    }

    static DialogKeys* keysOf(engine::Node* dialog) {
        for (engine::Node* child : dialog->getChildren()) {
            if (auto* keys = dynamic_cast<DialogKeys*>(child)) return keys;
        }
        return nullptr;
    }

    int quits() const {
        return static_cast<int>(std::count(sdk->calls.begin(), sdk->calls.end(), "onQuit"));
    }

    // A dialog on the opener it has in the game: the table, or the dialog that opens it.
    struct Opened {
        engine::Node* dialog;
        engine::Node* opener;
    };
    template <class D, class Opener = void>
    Opened openOn() {
        engine::Node* opener = table;
        if constexpr (!std::is_void_v<Opener>) {
            opener = Opener::create();
            table->addChild(opener, DIALOG_Z);
        }
        D* dialog = D::create();
        opener->addChild(dialog, DIALOG_Z);
        seconds(OPENED);
        return {dialog, opener};
    }

    struct DialogCase {
        const char* name;
        Opened (DialogKeysTest::*open)();
    };
    static std::vector<DialogCase> dialogs() {
        using T = DialogKeysTest;
        return {
            {"menu", &T::openOn<LayerPauseGame>},
            {"no moves", &T::openOn<LayerCantMove>},
            {"settings", &T::openOn<LayerSet>},
            {"themes", &T::openOn<LayerThemes, LayerSet>},
            {"rate", &T::openOn<LayerRate, LayerSet>},
            {"how to play", &T::openOn<LayerHowToPlay, LayerSet>},
            {"tutorial", &T::openOn<LayerHelpTeach>},
            {"statistics", &T::openOn<LayerStatisic, LayerPauseGame>},
            {"top scores", &T::openOn<LayerTop, LayerPauseGame>},
            {"daily calendar", &T::openOn<LayerDaily>},
            {"daily help", &T::openOn<LayerDailyHelp, LayerDaily>},
            {"daily top 10", &T::openOn<LayerDailyTop, LayerDaily>},
            {"win", &T::openOn<LayerWinEngine>},
            {"name entry", &T::openOn<LayerSubmit, LayerWinEngine>},
        };
    }
};

TEST_F(DialogKeysTest, EscClosesEveryDialogAndItsOpenerStaysWithoutAskingToQuit) {
    for (const DialogCase& c : dialogs()) {
        SCOPED_TRACE(c.name);
        const Opened o = (this->*c.open)();
        ASSERT_TRUE(has(o.opener, o.dialog));
        keystroke(Escape);
        seconds(CLOSED);
        EXPECT_FALSE(has(o.opener, o.dialog));
        EXPECT_TRUE(o.opener == table || has(table, o.opener)) << "only the top dialog goes";
        EXPECT_EQ(quits(), 0);
        if (o.opener != table) o.opener->removeFromParent();
        frames(1);
    }
}

TEST_F(DialogKeysTest, TheBackKeyInEveryDialogAsksToQuitOnceAndClosesNothing) {
    for (const DialogCase& c : dialogs()) {
        SCOPED_TRACE(c.name);
        sdk->calls.clear();
        const Opened o = (this->*c.open)();
        keystroke(engine::kKeyCodeBack);
        seconds(CLOSED);
        EXPECT_TRUE(has(o.opener, o.dialog));
        EXPECT_EQ(quits(), 1);
        (o.opener == table ? o.dialog : o.opener)->removeFromParent();
        frames(1);
    }
}

TEST_F(DialogKeysTest, EscOnTheBareTableAsksToQuitButFirstPutsAKeyboardPickBack) {
    tableAt("0: 50 1: 61");
    touches().dispatchKeyPressed(Tab);
    touches().dispatchKeyPressed(Enter);
    ASSERT_TRUE(table->hasKeyboardPick());
    keystroke(Escape);
    EXPECT_FALSE(table->hasKeyboardPick());
    EXPECT_EQ(quits(), 0);
    keystroke(Escape);
    EXPECT_EQ(quits(), 1);
    EXPECT_EQ(text(), textOf("0: 50 1: 61")) << "nothing moved";
}

// Esc closes the settings as Done does, the menu as a tap on the dim does.
TEST_F(DialogKeysTest, EscDoesWhatTheCloseButtonDoes) {
    open<LayerSet>();
    keystroke(Escape);
    seconds(CLOSED);
    EXPECT_EQ(countOn<LayerSet>(table), 0);
    EXPECT_TRUE(played("sound/click.mp3")) << "the button's own click";
    EXPECT_EQ(lastSdkCall(), "showBanner 3");
    open<LayerPauseGame>();
    audio->effectsPlayed.clear();
    keystroke(Escape);
    seconds(CLOSED);
    EXPECT_EQ(countOn<LayerPauseGame>(table), 0);
    EXPECT_FALSE(played("sound/click.mp3")) << "as a tap beside its buttons: no click";
}

TEST_F(DialogKeysTest, EnterPressesTheDefaultButtonOfEachDialog) {
    // The menu's New game deals; the no-moves dialog's New Game too.
    const std::vector<PokerData> dealt = deal();
    open<LayerPauseGame>();
    keystroke(Enter);
    seconds(CLOSED);
    EXPECT_EQ(countOn<LayerPauseGame>(table), 0);
    EXPECT_NE(deal(), dealt);
    // The win dialog closes over the finished game, as its first button does.
    const std::vector<PokerData> won = deal();
    open<LayerWinEngine>();
    keystroke(Enter);
    seconds(CLOSED);
    EXPECT_EQ(countOn<LayerWinEngine>(table), 0);
    EXPECT_EQ(deal(), won) << "no new deal";
    // The statistics' Enter closes them, never resets them.
    uiData::statisticsData[records::STAT_PLAYED] = 7;
    auto* menu = open<LayerPauseGame>();
    open<LayerStatisic>(menu);
    keystroke(Enter);
    EXPECT_EQ(countOn<LayerStatisic>(menu), 0);
    EXPECT_EQ(gamesPlayed(), 7);
}

TEST_F(DialogKeysTest, TabAndTheArrowsShowAndMoveTheRingAndEnterPressesWhatItIsOn) {
    auto* menu = open<LayerPauseGame>();
    DialogKeys* keys = keysOf(menu);
    ASSERT_NE(keys, nullptr);
    EXPECT_FALSE(keys->isRingShown());
    EXPECT_EQ(keys->focused(), button(menu, "Button_1")) << "New game until the ring moves";
    touches().dispatchKeyPressed(Tab);  // the first focus key only shows the ring
    ASSERT_TRUE(keys->isRingShown());
    EXPECT_EQ(keys->focused(), button(menu, "Button_1"));
    // The ring frames the button, and grows with the dialog's own scale.
    const engine::Size framed = keys->getRing()->framed();
    EXPECT_EQ(framed, button(menu, "Button_1")->getContentSize());
    EXPECT_EQ(keys->getRing()->getPosition(), button(menu, "Button_1")->getPosition());
    for (int i = 0; i < 3; ++i) touches().dispatchKeyPressed(Down);
    EXPECT_EQ(keys->focused(), button(menu, "Button_4")) << "down the column to Statistics";
    touches().dispatchKeyPressed(Tab | Shift);
    EXPECT_EQ(keys->focused(), button(menu, "Button_3"));
    touches().dispatchKeyPressed(Tab);
    touches().dispatchKeyPressed(Enter);
    frames(1);
    EXPECT_EQ(countOn<LayerStatisic>(menu), 1) << "Enter pressed the button under the ring";
    // The statistics take the keys now: the menu's ring stands still under them.
    touches().dispatchKeyPressed(Up);
    EXPECT_EQ(keys->focused(), button(menu, "Button_4"));
    // A click hides the ring.
    keystroke(Escape);
    tap({20, 20});
    EXPECT_FALSE(keys->isRingShown());
}

TEST_F(DialogKeysTest, TheArrowsTurnTheTutorialsPagesAndEnterEndsItOnTheLast) {
    auto* tutorial = open<LayerHelpTeach>();
    touches().dispatchKeyPressed(Left);  // no page before the first
    EXPECT_EQ(tutorial->getPageIndex(), 0);
    touches().dispatchKeyPressed(Right);
    touches().dispatchKeyPressed(Right);
    EXPECT_EQ(tutorial->getPageIndex(), 2);
    touches().dispatchKeyPressed(Left);
    EXPECT_EQ(tutorial->getPageIndex(), 1);
    for (int i = 0; i < 4; ++i) touches().dispatchKeyPressed(Enter);  // Next, four times
    EXPECT_EQ(tutorial->getPageIndex(), 5);
    EXPECT_EQ(countOn<LayerHelpTeach>(table), 1);
    touches().dispatchKeyPressed(Enter);  // no Next on the last page: Close
    frames(1);
    EXPECT_EQ(countOn<LayerHelpTeach>(table), 0);
}

TEST_F(DialogKeysTest, TheCalendarsArrowsWalkTheDaysAndEnterPicksOne) {
    auto* daily = open<LayerDaily>();
    const int today = LayerDaily::showSelectDay;
    ASSERT_GT(today, 1) << "the fixture's date has a day before today";
    DialogKeys* keys = keysOf(daily);
    touches().dispatchKeyPressed(Tab);  // the ring on Play
    ASSERT_EQ(keys->focused(), daily->getButton(4));
    // Up from Play reaches Last Month, and above it the days that can be played.
    touches().dispatchKeyPressed(Up);
    EXPECT_EQ(keys->focused(), daily->getButton(1));
    const auto& cells = daily->getDayItems();
    const auto dayOf = [&cells](engine::Button* b) {
        return static_cast<int>(std::find(cells.begin(), cells.end(), b->getParent()) -
                                cells.begin()) +
               1;
    };
    touches().dispatchKeyPressed(Up);
    const int above = dayOf(keys->focused());
    ASSERT_LE(above, today) << "a day's cell that can be played";
    touches().dispatchKeyPressed(Left);
    const int left = dayOf(keys->focused());
    EXPECT_EQ(left, above - 1);
    touches().dispatchKeyPressed(Enter);
    EXPECT_EQ(LayerDaily::showSelectDay, left);
}

}  // namespace
