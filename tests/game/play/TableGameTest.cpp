// The game on the table driven by its calls alone, with no scene: steps and the store's
// figures, clearing for a new deal, the deal's clock, the player's hand (what a touch or Enter
// lifts, where a drop, a tap or a second Enter sends it, how refusals go home), the keys, the
// solver's questions and answers (searched inline, as the headless game does), and what the
// kept game's file holds with the win still to record.
#include "play/TableGame.h"

#include "../table/RulesFixture.h"
#include "../tools/StoreFixture.h"
#include "records/Statistics.h"
#include "tools/WinnableDeals.h"
#include "tools/uiData.h"

namespace rulestest {
namespace {

// A save folder of its own: the game counts deals and their verdicts into the store.
class TableGameTest : public StoreFixture {
  protected:
    TableGame gameAt(const std::string& text) {
        TableGame g;
        g.lay(tableOf(text));
        return g;
    }
};

TEST_F(TableGameTest, AcceptedStepsMoveTheStoresFiguresAndTheVersionRefusedOnesNeither) {
    TableGame g = gameAt("0: 50 1: 61 12: #K2");
    const uint64_t laid = g.version();
    EXPECT_FALSE(g.apply(Step::move(1, 0, 1)).outcome.accepted) << "a six on a five";
    EXPECT_EQ(g.version(), laid);
    EXPECT_EQ(uiData::curMoveStep, 0);

    ASSERT_TRUE(g.apply(Step::move(0, 1, 1)).outcome.accepted);
    EXPECT_GT(g.version(), laid);
    EXPECT_EQ(uiData::curScore, 5);
    EXPECT_EQ(uiData::curMoveStep, 1);
    ASSERT_TRUE(g.apply(Step::undo()).outcome.accepted);
    EXPECT_EQ(uiData::curScore, 0) << "held at 0";
    EXPECT_EQ(uiData::curMoveStep, 2) << "an undo counts";
}

TEST_F(TableGameTest, ClearEmptiesTheTableButKeepsTheDealForAReplay) {
    TableGame g;
    g.lay(tableFromDeal(seededDeal(7).dealRecord));
    g.dealCard();
    ASSERT_TRUE(g.apply(Step::stock()).outcome.accepted);
    g.tick(30);
    ASSERT_GT(uiData::curTimeInGame, 0);
    const std::vector<PokerData> record = g.table().dealRecord;
    const uint64_t played = g.version();

    g.clear();
    TableState empty;
    empty.dealRecord = record;
    EXPECT_EQ(g.table(), empty);
    EXPECT_GT(g.version(), played) << "answers about the old deal are stale";
    EXPECT_EQ(uiData::curScore, 0);
    EXPECT_EQ(uiData::curMoveStep, 0);
    EXPECT_EQ(uiData::curTimeInGame, 0);
}

TEST_F(TableGameTest, ClockRunsFromTheFirstCountedStepUntilTheWin) {
    struct Case {
        const char* name;
        int steps;
        bool isGameOver;
        bool runs;
    };
    const Case cases[] = {
        {"a fresh deal waits for the first step", 0, false, false},
        {"after a step", 1, false, true},
        {"a won deal stops", 9, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uiData::curTimeInGame = 0;
        TableState t = tableOf("0: K0 12: #Q1");
        t.steps = c.steps;
        t.isGameOver = c.isGameOver;
        TableGame g;
        g.lay(t);
        EXPECT_EQ(g.tick(0.5f).clockRan, c.runs);
        EXPECT_FLOAT_EQ(uiData::curTimeInGame, c.runs ? 0.5f : 0);
    }
}

using Phase = TableGame::Phase;
using HandFrom = TableGame::HandFrom;
using LetGo = TableGame::LetGo;

// Where the card at `index` of `pile` rests on the normal table.
engine::Vec2 restOf(const TableGame& g, int pile, int index) {
    return restingPlaceAt(g.table(), LIST_XY_RIGHT, pile, index).position;
}

TEST_F(TableGameTest, TapsAndDropsGoWhereTheRulesSayAndRefusalsGoHomeAsTheyCame) {
    struct Case {
        const char* name;
        const char* table;
        int pile, index;
        engine::Vec2 drag;  // {0, 0}: a tap
        int to;             // -1: refused
        LetGo refusal;
    };
    // Pile 0's 5 fits pile 1's 6 (other colour) and foundation 7's 4; pile 2's K0 fits only an
    // empty tableau pile.
    const char* t = "0: 50 1: 61 2: 40 K0 3: 71 7: A0 20 30 40";
    const Case cases[] = {
        {"a tap of one card prefers the foundation", t, 0, 0, {0, 0}, 7, LetGo::Shake},
        {"a tap of a run goes to the lowest tableau pile",
         "0: 61 50 1: 70 3: 72",
         0,
         0,
         {0, 0},
         1,
         LetGo::Shake},
        {"a tap nothing takes shakes", t, 3, 0, {0, 0}, -1, LetGo::Shake},
        {"a drop on the pile it overlaps", t, 0, 0, {101, 0}, 1, LetGo::SlideBack},
        {"a drop on nothing slides back", t, 0, 0, {0, -300}, -1, LetGo::SlideBack},
        {"a drop on a pile that refuses slides back", t, 2, 1, {-101, 0}, -1, LetGo::SlideBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableGame g = gameAt(c.table);
        const engine::Vec2 from = restOf(g, c.pile, c.index);
        ASSERT_TRUE(g.press(c.pile, c.index, HandFrom::Touch, from));
        EXPECT_EQ(g.phase(), Phase::Holding);
        g.dragTo(from + c.drag);
        const TableGame::Shown shown = g.drop();
        EXPECT_FALSE(g.hand());
        if (c.to >= 0) {
            ASSERT_TRUE(shown.outcome.accepted);
            EXPECT_FALSE(shown.letGo);
            EXPECT_EQ(g.table().moveSteps.back().toPile, c.to);
            EXPECT_EQ(g.phase(), Phase::Flying) << "until a moved card lands";
        } else {
            EXPECT_FALSE(shown.outcome.accepted);
            ASSERT_TRUE(shown.letGo);
            EXPECT_EQ(shown.letGo->how, c.refusal);
            EXPECT_EQ(shown.letGo->pick.fromPile, c.pile);
            const std::string_view sound =
                c.refusal == LetGo::Shake ? TableGame::SOUND_SHAKE : SOUND_MOVE;
            EXPECT_EQ(shown.outcome.sounds, std::vector<std::string_view>{sound});
            EXPECT_EQ(g.table(), tableOf(c.table));
        }
        EXPECT_FALSE(g.press(0, 0, HandFrom::Touch)) << "nothing is lifted while cards fly";
        g.landed();
        EXPECT_EQ(g.phase(), Phase::Idle);
    }
}

TEST_F(TableGameTest, OnlyAnEmptyHandOnALiveDealLiftsAndOnlyPickableCards) {
    TableGame g = gameAt("0: #30 50 7: A0 11: 21 12: #K2");
    EXPECT_FALSE(g.press(0, 0, HandFrom::Touch)) << "face down";
    EXPECT_FALSE(g.press(12, 0, HandFrom::Touch)) << "the stock";
    EXPECT_FALSE(g.press(3, -1, HandFrom::Keys)) << "an empty pile";
    EXPECT_FALSE(g.press(13, 0, HandFrom::Keys)) << "no such pile";
    ASSERT_EQ(g.press(0, 1, HandFrom::Keys), (Pick{0, 1}));
    EXPECT_FALSE(g.press(11, 0, HandFrom::Touch)) << "the hand is full";
    EXPECT_FALSE(g.dragTo({500, 500})) << "a keyboard hand does not follow the touch";
    EXPECT_FALSE(g.drop().letGo) << "nor does a touch let it go";
    EXPECT_TRUE(g.holds(HandFrom::Keys));

    TableState won = tableOf("7: A0 11: 21");
    won.isGameOver = true;
    g.lay(won);
    EXPECT_FALSE(g.hand()) << "a new position empties the hand";
    EXPECT_FALSE(g.press(7, 0, HandFrom::Touch)) << "a won deal";
}

TEST_F(TableGameTest, MovementUnderAPixelStaysATap) {
    TableGame g = gameAt("0: 50 7: A0 20 30 40");
    ASSERT_TRUE(g.press(0, 0, HandFrom::Touch, {55.5f, 940}));
    EXPECT_FALSE(g.dragTo({56.4f, 940.9f}));
    ASSERT_TRUE(g.drop().outcome.accepted) << "tapped to the foundation";
    EXPECT_EQ(g.table().piles[7].size(), 5u);

    g = gameAt("0: 50 7: A0 20 30 40");
    ASSERT_TRUE(g.press(0, 0, HandFrom::Touch, {55, 940}));
    EXPECT_EQ(g.dragTo({56.9f, 938.2f}), engine::Vec2(1, -1)) << "whole pixels, towards 0";
    EXPECT_EQ(g.drop().letGo->how, LetGo::SlideBack) << "a drag of a pixel lands nowhere";
}

TEST_F(TableGameTest, SecondEnterPutsTheHandWhereTheFocusIs) {
    struct Case {
        const char* name;
        int onto;
        int to;  // -1: shaken
    };
    const Case cases[] = {
        {"on its own pile: where a tap goes", 0, 7},
        {"on a pile that takes it", 1, 1},
        {"on one that does not: shaken", 3, -1},
        {"on the stock: shaken", 12, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableGame g = gameAt("0: 50 1: 61 3: 71 7: A0 20 30 40 12: #K2");
        ASSERT_TRUE(g.press(0, 0, HandFrom::Keys));
        const TableGame::Shown shown = g.putDown(c.onto);
        EXPECT_FALSE(g.hand());
        if (c.to < 0) {
            ASSERT_TRUE(shown.letGo);
            EXPECT_EQ(shown.letGo->how, LetGo::Shake);
        } else {
            ASSERT_TRUE(shown.outcome.accepted);
            EXPECT_EQ(g.table().moveSteps.back().toPile, c.to);
        }
    }
}

TEST_F(TableGameTest, AStepWhileCardsAreHeldPutsThemBackFirst) {
    for (HandFrom from : {HandFrom::Touch, HandFrom::Keys}) {
        TableGame g = gameAt("0: 50 1: 61 12: #K2");
        ASSERT_TRUE(g.press(0, 0, from));
        const TableGame::Shown shown = g.apply(Step::stock());
        ASSERT_TRUE(shown.letGo);
        EXPECT_EQ(shown.letGo->how, LetGo::PutBack);
        EXPECT_EQ(shown.letGo->pick, (Pick{0, 1}));
        EXPECT_TRUE(shown.outcome.accepted) << "then the draw";
        EXPECT_EQ(g.phase(), Phase::Idle);
    }
}

TEST_F(TableGameTest, CardsLeftOnAPileWhoseFanTightensSlideToTheirNewPlaces) {
    // On the landscape table six face-down cards under a king's run to the 3 already run past
    // the foot; the 2 put on it tightens the fan again.
    TableGame g = gameAt("0: #A0 #A1 #A2 #A3 #40 #41 K0 Q1 J0 T1 90 81 70 61 50 41 30 1: 21");
    g.setLayout(LIST_XY_LANDSCAPE_RIGHT);
    const TableState before = g.table();
    const TableGame::Shown shown = g.apply(Step::move(1, 0, 1));
    ASSERT_TRUE(shown.outcome.accepted);
    int slid = 0;
    for (const Motion& m : shown.outcome.motions) {
        if (m.pile != 0 || m.card == card("21")) continue;
        ++slid;
        EXPECT_TRUE(m.moves);
        EXPECT_NE(restingPlaceAt(g.table(), LIST_XY_LANDSCAPE_RIGHT, 0, m.index).position,
                  restingPlaceAt(before, LIST_XY_LANDSCAPE_RIGHT, 0, m.index).position);
    }
    EXPECT_EQ(slid, 16) << "every card under the new one but the bottom one";
}

using Key = TableGame::Key;

TEST_F(TableGameTest, KeysShowTheRingThenMoveItLiftAndPutDown) {
    TableGame g = gameAt("0: 50 1: #30 61 3: 71 7: A0 20 30 40 12: #K2");
    EXPECT_FALSE(g.focus());
    g.key(Key::Right);
    EXPECT_EQ(g.focus(), (Focus{0, 0})) << "the first key only shows the ring";
    g.key(Key::Right);
    EXPECT_EQ(g.focus(), (Focus{1, 1}));

    g.key(Key::Left);
    const TableGame::Shown lifted = g.key(Key::Choose);
    EXPECT_EQ(lifted.lifted, (Pick{0, 1}));
    EXPECT_TRUE(g.holds(HandFrom::Keys));
    g.key(Key::Right);
    const TableGame::Shown moved = g.key(Key::Choose);
    ASSERT_TRUE(moved.outcome.accepted) << "the five onto the six";
    EXPECT_EQ(g.table().piles[1].size(), 3u);
    g.key(Key::Left);
    EXPECT_EQ(g.focus(), (Focus{0, -1})) << "on the pile as it now stands: empty";
}

TEST_F(TableGameTest, EnterOnTheStockPressesItsButtonWhileTheTableTakesInput) {
    TableGame g = gameAt("0: 50 7: A0 20 30 40 12: #K2");
    g.key(Key::Next);
    while (g.focus()->pile != STOCK) g.key(Key::Next);
    EXPECT_EQ(g.key(Key::Choose).then, TableGame::Then::PressStock);
    ASSERT_TRUE(g.press(0, 0, HandFrom::Touch));
    EXPECT_EQ(g.key(Key::Choose).then, TableGame::Then::Nothing) << "a touch holds cards";
}

TEST_F(TableGameTest, EscPutsKeyboardCardsBackAndOtherwiseAsksToQuit) {
    TableGame g = gameAt("0: 50 1: 61");
    EXPECT_EQ(g.key(Key::Leave).then, TableGame::Then::AskToQuit);
    g.key(Key::Choose);
    ASSERT_TRUE(g.key(Key::Choose).lifted);
    const TableGame::Shown back = g.key(Key::Leave);
    ASSERT_TRUE(back.letGo);
    EXPECT_EQ(back.letGo->how, LetGo::PutBack);
    EXPECT_EQ(back.then, TableGame::Then::Nothing);
    EXPECT_FALSE(g.hand());

    ASSERT_TRUE(g.key(Key::Choose).lifted);
    EXPECT_TRUE(g.hideFocus().letGo) << "the mouse takes over: the ring's cards go back too";
    EXPECT_FALSE(g.focus());
    EXPECT_FALSE(g.hand());
}

// The two goes onto the three and frees the ace under it; with the three put up instead, the
// game is lost but won again by one undo.
const char* const kWinnable = "0: #A0 20 1: 31 8: A1 21";
TableState lostByOneMove() {
    TableState t = tableOf(kWinnable);
    EXPECT_TRUE(table::apply(t, Step::move(1, 8, 1), DRAW_ONE).accepted);
    return t;
}

// The notice the next few frames bring (each search of the way back takes one), if any.
std::optional<int> noticeWithin(TableGame& g, float firstSeconds = 0) {
    for (int frame = 0; frame < 4; ++frame) {
        if (const std::optional<int> undos = g.tick(frame == 0 ? firstSeconds : 0).cannotWin) {
            return undos;
        }
    }
    return std::nullopt;
}

TEST_F(TableGameTest, TheCannotWinNoticeComesWithAFrameAndGoesWithAChangeOfTheTable) {
    TableGame g;
    g.lay(lostByOneMove());
    EXPECT_FALSE(noticeWithin(g)) << "nobody asked";
    g.askSolver();
    EXPECT_EQ(noticeWithin(g), 1) << "won again after one undo";
    EXPECT_FALSE(g.tick(0).cannotWinGone);
    ASSERT_TRUE(g.apply(Step::undo()).outcome.accepted);
    const TableGame::Frame after = g.tick(0);
    EXPECT_TRUE(after.cannotWinGone);
    EXPECT_FALSE(after.cannotWin);
    EXPECT_FALSE(g.tick(0).cannotWinGone) << "once";

    g.lay(tableOf("0: #A0 20"));
    g.askSolver();
    EXPECT_EQ(noticeWithin(g), 0) << "no undo wins it";
}

TEST_F(TableGameTest, AMinuteWithoutACardTurnedOrPutUpAsksByItself) {
    TableGame g;
    g.lay(lostByOneMove());  // a step on record: the clock runs
    EXPECT_FALSE(noticeWithin(g, 59));
    EXPECT_EQ(noticeWithin(g, 1), 1);
}

TEST_F(TableGameTest, AFilteredDealThatIsNoProvenWinGivesWayOnlyWhileUntouched) {
    // Seed 9 deals a game that cannot be won.
    WinnableDeals::setOnly(true);
    for (bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "a step first" : "untouched");
        TableGame g;
        srand48(9);
        g.newDeal(true);
        g.dealCard();
        const std::vector<PokerData> lost = g.table().dealRecord;
        if (touched) {
            ASSERT_TRUE(g.apply(Step::stock()).outcome.accepted);
        }
        const TableGame::Frame frame = g.tick(0);
        ASSERT_EQ(frame.redeal.has_value(), !touched);
        if (!touched) {
            EXPECT_NE(frame.redeal->record, lost);
            EXPECT_TRUE(frame.redeal->counted) << "it stands for the deal counted as played";
        }
    }
}

// A game as the file would hold it now, and the daily day the view holds.
const GameInProgress::DailyPick kNoDay{};
const GameInProgress::DailyPick kADay{2026, 3, 14, 2};

TEST_F(TableGameTest, TheKeptGameIsDueWithAStepAKindOrADayButNotWithTheClock) {
    TableGame g = gameAt("0: 50 1: 61 12: #K2");
    EXPECT_TRUE(g.keepDue(0, kNoDay)) << "never written";
    g.keptAs(g.inProgress(0, kNoDay));
    EXPECT_FALSE(g.keepDue(0, kNoDay));
    g.tick(5);
    EXPECT_FALSE(g.keepDue(0, kNoDay)) << "the clock alone";
    EXPECT_TRUE(g.keepDue(1, kNoDay)) << "another kind";
    EXPECT_TRUE(g.keepDue(0, kADay)) << "another daily day";
    EXPECT_FALSE(g.apply(Step::move(1, 0, 1)).outcome.accepted);
    EXPECT_FALSE(g.keepDue(0, kNoDay)) << "a refused step";
    ASSERT_TRUE(g.apply(Step::move(0, 1, 1)).outcome.accepted);
    EXPECT_TRUE(g.keepDue(0, kNoDay));
    g.keptAs(g.inProgress(0, kNoDay));
    g.clear();
    EXPECT_TRUE(g.keepDue(0, kNoDay)) << "a new deal";
}

TEST_F(TableGameTest, AResumedGameGoesOnWithItsClockUntilTheNextDeal) {
    GameInProgress kept;
    kept.table = tableOf("0: 50 1: 61 12: #K2");
    kept.timeInGame = 42;
    kept.gameModeID = 2;
    kept.daily = kADay;
    TableGame g;
    g.lay(kept.table);
    EXPECT_FALSE(g.isResumed());
    g.resume(kept);
    EXPECT_TRUE(g.isResumed());
    EXPECT_FLOAT_EQ(uiData::curTimeInGame, 42);
    EXPECT_FALSE(g.keepDue(2, kADay)) << "the file holds it";
    EXPECT_EQ(g.inProgress(2, kADay).table, kept.table);
    ASSERT_TRUE(g.apply(Step::move(0, 1, 1)).outcome.accepted);
    EXPECT_TRUE(g.isResumed()) << "steps since change nothing";
    g.clear();
    EXPECT_FALSE(g.isResumed());
}

TEST_F(TableGameTest, AWinWaitsInTheKeptGameUntilRecordedOnTheCountTheSaveHolds) {
    const records::StatRecords stats = records::storedStatistics();
    records::recordWin(stats, table::DrawMode::One, 50, 100, 80);
    TableGame g = gameAt("0: 50 1: 61 12: #K2");
    g.keptAs(g.inProgress(0, kNoDay));
    g.noteWin();
    ASSERT_TRUE(g.winToRecord());
    EXPECT_EQ(g.winToRecord()->gamesWonBefore, 1);
    EXPECT_EQ(g.inProgress(0, kNoDay).winToRecord, g.winToRecord());
    EXPECT_TRUE(g.keepDue(0, kNoDay)) << "the file is to carry the win";
    g.keptAs(g.inProgress(0, kNoDay));

    records::clearAll(stats);
    g.tick(0);
    EXPECT_EQ(g.winToRecord()->gamesWonBefore, 0) << "the count after clearing";
    EXPECT_TRUE(g.keepDue(0, kNoDay));
    g.keptAs(g.inProgress(0, kNoDay));

    g.winRecorded();
    EXPECT_FALSE(g.winToRecord());
    EXPECT_TRUE(g.keepDue(0, kNoDay)) << "the file is to say so at once";

    g.noteWin();
    g.clear();
    EXPECT_FALSE(g.winToRecord()) << "a new deal: the view recorded it first";
}

}  // namespace
}  // namespace rulestest
