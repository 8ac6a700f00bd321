// The solver on the real table: the word that a game can no longer be won (or can after some
// undos), asked by the hint and by a minute without progress; answers about a table that has
// changed dropped; "Winnable deals only" dealing proven wins and passing over the rest; and
// the statistics' count of winnable deals.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "dialogs/LayerCantMove.h"
#include "engine/ui/Text.h"
#include "scene/CantWinNotice.h"
#include "solver/Solver.h"
#include "table/TableDeal.h"
#include "tools/WinnableDeals.h"

namespace {

constexpr table::PlayRules DRAW_ONE{table::DrawMode::One, table::PassLimit::Off};
// The two goes onto the three and frees the ace under it.
const char* const kWinnable = "0: #A0 20 1: 31 8: A1 21";
// Seed 9 deals a game that cannot be won; seed 1 one that can.
constexpr long kLostSeed = 9;
constexpr long kWonSeed = 1;

class SolverSceneTest : public TableFixture {
  protected:
    // The winnable position after the three went up: lost, but won again by one undo.
    static table::TableState lostByOneMove() {
        table::TableState t = table::parseTable(kWinnable).value();
        EXPECT_TRUE(table::apply(t, table::Step::move(1, 8, 1), DRAW_ONE).accepted);
        return t;
    }

    // The notice's sentence, or "" while none shows.
    std::string notice() const {
        engine::Node* strip = CantWinNotice::shown(table);
        if (!strip) return "";
        EXPECT_LT(strip->getLocalZOrder(), LayerMainUI::DIALOG_Z) << "under the dialogs";
        for (engine::Node* child : strip->getChildren()) {
            if (auto* text = dynamic_cast<engine::Text*>(child)) return text->getString();
        }
        return "?";
    }

    static std::vector<PokerData> dealOf(long seed) {
        srand48(seed);
        return table::newDealRecord();
    }

    static solver::Verdict verdictOf(const std::vector<PokerData>& record) {
        table::TableState t = table::tableFromDeal(record);
        table::dealCard(t);
        solver::Budget b;
        b.maxStates = 300'000;
        return solver::solve(t, DRAW_ONE, b).verdict;
    }

    static void switchWinnableOnly(bool on) { WinnableDeals::setOnly(on); }

    static engine::Node* find(engine::Node* root, const std::string& name) {
        if (root->getName() == name) return root;
        for (engine::Node* child : root->getChildren()) {
            if (engine::Node* found = find(child, name)) return found;
        }
        return nullptr;
    }
};

TEST_F(SolverSceneTest, HintOnALostTableSaysTheGameCanNoLongerBeWon) {
    tableAt("0: #A0 20");
    table->ShowHint();
    frames(2);
    EXPECT_EQ(notice(), "This game can no longer be won");
    bool noMoves = false;
    for (engine::Node* child : table->getChildren())
        noMoves |= !!dynamic_cast<LayerCantMove*>(child);
    EXPECT_TRUE(noMoves) << "the hint's own dialog opens as before, over the notice";
}

TEST_F(SolverSceneTest, ADealLostBeforeItsFirstStepOffersANewGameAndNoUndo) {
    tableAt("0: #A0 20");
    table->ShowHint();
    frames(2);
    ASSERT_EQ(notice(), "This game can no longer be won");
    EXPECT_EQ(find(table, CantWinNotice::UNDO_BUTTON), nullptr) << "nothing to take back";
    engine::Node* newGame = find(table, CantWinNotice::NEW_GAME_BUTTON);
    ASSERT_NE(newGame, nullptr);
    const auto strip = CantWinNotice::shown(table)->getBoundingBox();
    EXPECT_TRUE(strip.containsPoint(newGame->convertToWorldSpaceAR({})));
    for (engine::Node* child : table->getChildren()) {
        if (dynamic_cast<LayerCantMove*>(child)) child->removeFromParent();
    }
    press(newGame);
    settle();
    EXPECT_EQ(table->getTable().piles[12].size(), 24u) << "a new deal";
}

TEST_F(SolverSceneTest, HintOnATableThatCanStillBeWonSaysNothing) {
    tableAt(kWinnable);
    table->ShowHint();
    frames(2);
    EXPECT_EQ(notice(), "");
}

TEST_F(SolverSceneTest, WinnableAfterUndoingSaysHowFarAndItsUndoGoesBackThere) {
    makeTable();
    settle();
    table->setTableForTests(lostByOneMove());
    frames(1);
    table->ShowHint();
    seconds(0.5f);
    EXPECT_EQ(notice(), "This game can still be won after undoing 1 move");
    // The hint's no-moves dialog closed first, then the notice's own Undo.
    engine::Node* noMoves = nullptr;
    for (engine::Node* child : table->getChildren()) {
        if (dynamic_cast<LayerCantMove*>(child)) noMoves = child;
    }
    ASSERT_NE(noMoves, nullptr);
    noMoves->removeFromParent();
    press(find(table, CantWinNotice::UNDO_BUTTON));
    frames(2);
    EXPECT_EQ(notice(), "") << "gone with the change of the table";
    EXPECT_EQ(table->getTable().piles, table::parseTable(kWinnable)->piles);
}

TEST_F(SolverSceneTest, AnAnswerAboutATableThatHasChangedSinceIsDropped) {
    makeTable();
    settle();
    table->setTableForTests(lostByOneMove());
    frames(1);
    table->ShowHint();
    table->moveUndo();  // before the answer comes, the table changes
    frames(3);
    EXPECT_EQ(notice(), "");
}

TEST_F(SolverSceneTest, AMinuteOfPlayWithoutProgressAsksByItself) {
    makeTable();
    settle();
    table->setTableForTests(lostByOneMove());  // a step on record: the clock runs
    seconds(30);
    EXPECT_EQ(notice(), "");
    seconds(31);
    EXPECT_EQ(notice(), "This game can still be won after undoing 1 move");
}

TEST_F(SolverSceneTest, WinnableDealsOnlyDealsAgainOverALostDealBeforeAnyStep) {
    ASSERT_EQ(verdictOf(dealOf(kLostSeed)), solver::Verdict::Lost);
    switchWinnableOnly(true);
    makeTable(kLostSeed);
    settle();
    EXPECT_NE(table->getTable().dealRecord, dealOf(kLostSeed));
    EXPECT_EQ(verdictOf(table->getTable().dealRecord), solver::Verdict::Winnable);
    EXPECT_GE(table->getSkippedDeals(), 1);
    EXPECT_EQ(uiData::statisticsData[1], 1) << "dealt again, the same game played";
    EXPECT_EQ(table->getTable().steps, 0);
}

TEST_F(SolverSceneTest, WinnableDealsOnlyHasTheNextWinnableDealReady) {
    switchWinnableOnly(true);
    makeTable(kWonSeed);
    settle();
    ASSERT_EQ(table->solverSearchesPending(), 0u) << "the next deal is ready";
    table->newGame();
    // Dealt at once from what was ready: no search, no deal again.
    EXPECT_EQ(verdictOf(table->getTable().dealRecord), solver::Verdict::Winnable);
    const std::vector<PokerData> dealt = table->getTable().dealRecord;
    settle();
    EXPECT_EQ(table->getTable().dealRecord, dealt);
}

TEST_F(SolverSceneTest, AGameNotDealtHereStillHasTheNextWinnableDealGotReady) {
    // As after a launch with the switch on that resumed the kept game: no deal was dealt here.
    makeTable(kLostSeed);
    settle();
    switchWinnableOnly(true);
    frames(2);
    srand48(kLostSeed);
    table->newGame();
    const std::vector<PokerData> dealt = table->getTable().dealRecord;
    EXPECT_EQ(verdictOf(dealt), solver::Verdict::Winnable);
    settle();
    EXPECT_EQ(table->getTable().dealRecord, dealt) << "dealt from what was ready, not again";
}

TEST_F(SolverSceneTest, ReplayAndTheDailyDealAreNeverPassedOver) {
    makeTable(kLostSeed);
    settle();
    switchWinnableOnly(true);
    table->winnableDealsOnlyChanged();
    table->replayGame();
    settle();
    EXPECT_EQ(table->getTable().dealRecord, dealOf(kLostSeed)) << "replay";
    srand48(kLostSeed);
    table->newGame(LayerMainUI::DealFilter::Any);
    settle();
    EXPECT_EQ(table->getTable().dealRecord, dealOf(kLostSeed)) << "the daily deal's way";
}

TEST_F(SolverSceneTest, TheStatisticsCountEveryDealsVerdictButNotReplays) {
    makeTable(kWonSeed);
    settle();
    EXPECT_EQ(WinnableDeals::get().judged, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(WinnableDeals::get().winnable, (std::array<int, 3>{1, 1, 0}));
    srand48(kLostSeed);
    table->newGame();
    settle();
    EXPECT_EQ(WinnableDeals::get().judged, (std::array<int, 3>{2, 2, 0}));
    EXPECT_EQ(WinnableDeals::get().winnable, (std::array<int, 3>{1, 1, 0}));
    table->replayGame();
    settle();
    EXPECT_EQ(WinnableDeals::get().judged[0], 2);
}

}  // namespace
