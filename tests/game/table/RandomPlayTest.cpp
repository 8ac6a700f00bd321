// Seeded random play, legal and illegal steps mixed, checked after every action: the table's
// invariants hold, each step is undone exactly, and undoing everything returns the position
// the history starts from.
#include <set>

#include "RandomPlay.h"
#include "table/TableRules.h"

namespace rulestest {
namespace {

// A failed invariant as text, empty when all hold.
std::string brokenInvariant(const TableState& t, bool stockMayBeOpen) {
    std::set<std::pair<int, int>> seen;
    for (const Pile& p : t.piles) {
        for (const TableCard& c : p) seen.insert({c.card.rank, c.card.suit});
    }
    size_t total = 0;
    for (const Pile& p : t.piles) total += p.size();
    if (total != 52 || seen.size() != 52) return "not the 52 cards once each";
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const Pile& pile = t.piles[p];
        if (!pile.empty() && !pile.back().isOpen) return "tableau top face down";
        for (size_t i = 1; i < pile.size(); ++i) {
            if (!pile[i - 1].isOpen) continue;
            if (!pile[i].isOpen) return "face-down card above a face-up one";
            if (!checkKDow(pile[i].card, pile[i - 1].card)) return "face-up run out of order";
        }
    }
    for (int f = FOUNDATION_FIRST; f <= FOUNDATION_LAST; ++f) {
        const Pile& pile = t.piles[f];
        for (size_t i = 0; i < pile.size(); ++i) {
            const TableCard& c = pile[i];
            if (c.card.rank != static_cast<int>(i) + 1 || c.card.suit != pile[0].card.suit ||
                !c.isOpen) {
                return "foundation not ascending by suit from the ace";
            }
        }
    }
    for (const TableCard& c : t.piles[WASTE]) {
        if (!c.isOpen) return "waste card face down";
    }
    if (!stockMayBeOpen) {
        for (const TableCard& c : t.piles[STOCK]) {
            if (c.isOpen) return "stock card face up";
        }
    }
    if (t.score < 0) return "negative score";
    return "";
}

void closeStock(TableState& t) {
    for (TableCard& c : t.piles[STOCK]) c.isOpen = false;
}

// Undo restores everything but the step count (it counts), the draw-three pass counter and the
// redo stack (which gains the undone step). A
// drawn card goes back face down even when auto-collect had turned it up in the stock.
void expectUndoRestores(TableState before, const TableState& after, PlayRules rules,
                        bool stockTurned) {
    TableState undone = after;
    ASSERT_TRUE(apply(undone, Step::undo(), rules).accepted);
    EXPECT_EQ(undone.steps, before.steps + 2);
    undone.steps = before.steps;
    undone.passesLeft = before.passesLeft;
    // The undone step waits to be played again.
    ASSERT_FALSE(undone.redoSteps.empty());
    EXPECT_EQ(undone.redoSteps.back(), after.moveSteps.back());
    undone.redoSteps = before.redoSteps;
    if (stockTurned) {
        closeStock(before);
        closeStock(undone);
    }
    EXPECT_EQ(undone, before) << "after:\n" << printTable(after);
}

TEST(RandomPlay, InvariantsHoldAndUndoInvertsEveryStep) {
    std::mt19937 rng(20240601);
    int actions = 0, accepted = 0;
    for (long seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE("deal seed " + std::to_string(seed));
        const PlayRules rules = ALL_RULES[seed % 4];
        TableState t = seededDeal(seed);
        TableState historyStart = t;
        bool stockTurned = false;
        for (int i = 0; i < 400 && !t.isGameOver; ++i) {
            const Step step = randomStep(t, rng);
            const TableState before = t;
            const Outcome out = apply(t, step, rules);
            ++actions;
            accepted += out.accepted;
            if (step.kind == StepKind::Collect && out.accepted) stockTurned = true;
            if (!out.accepted && step.kind != StepKind::Undo) {
                ASSERT_EQ(t, before) << "a refused step changed the table";
            }
            const std::string broken = brokenInvariant(t, stockTurned);
            ASSERT_EQ(broken, "") << "before:\n" << before << "after:\n" << t;
            if (t.moveSteps.empty()) historyStart = t;
            if (out.accepted && !t.moveSteps.empty() &&
                (step.kind == StepKind::Move || step.kind == StepKind::Stock)) {
                expectUndoRestores(before, t, rules, stockTurned);
            }
        }
        while (apply(t, Step::undo(), rules).accepted) ++actions;
        if (stockTurned) {
            closeStock(t);
            closeStock(historyStart);
        }
        EXPECT_EQ(t.piles, historyStart.piles) << "undoing everything";
        EXPECT_EQ(t.score, historyStart.score);
        EXPECT_EQ(t.drawsLeft, historyStart.drawsLeft);
    }
    EXPECT_GT(actions, 50000);
    EXPECT_GT(accepted, actions / 4) << "the random player hardly ever got a step through";
}

}  // namespace
}  // namespace rulestest
