// A "lost" verdict must never be wrong. Positions reached by seeded random play, under each of
// the four stock rules, are solved, and every one found lost must be lost for a search without
// the solver's prunings too: on small positions the plain search of every step the game
// accepts, on whole deals the solver's own search with its prunings off.
#include <random>

#include "../table/RandomPlay.h"
#include "PlainSearch.h"
#include "TestSample.h"

namespace solvertest {
namespace {

// The cards of a seeded deal from `lowest` up, of the first `suits` suits, where the deal put
// them; the lower ones of those suits up, the rest left out. Small enough for the plain search,
// and with both colours, so every pruning has its chances.
TableState partOfDeal(long seed, int suits, int lowest) {
    TableState t = seededDeal(seed);
    t.dealRecord.clear();
    for (Pile& pile : t.piles) {
        std::erase_if(
            pile, [&](const TableCard& c) { return c.card.suit >= suits || c.card.rank < lowest; });
    }
    for (int suit = 0; suit < suits; ++suit) {
        for (int rank = RANK_ACE; rank < lowest; ++rank) {
            t.piles[FOUNDATION_FIRST + suit].push_back({{rank, suit}, true});
        }
    }
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        if (!t.piles[p].empty()) t.piles[p].back().isOpen = true;
    }
    // Limited passes with some of them spent.
    t.drawsLeft = 4 + static_cast<int>(seed % 20);
    t.passesLeft = 1 + static_cast<int>(seed % 3);
    return t;
}

// Up to `steps` random steps the game accepts (fewer when none is left); moves up to the
// foundations weigh four times as much, so that play gets on.
TableState randomlyPlayed(TableState t, int steps, PlayRules rules, std::mt19937& rng) {
    for (int i = 0; i < steps && !t.isGameOver; ++i) {
        std::vector<Step> accepted;
        for (const Step& s : legalSteps(t)) {
            TableState probe = t;
            if (!apply(probe, s, rules).accepted) continue;
            const bool up = s.kind == StepKind::Move && isFoundation(s.toPile);
            accepted.insert(accepted.end(), up ? 4 : 1, s);
        }
        if (accepted.empty()) break;
        apply(t, accepted[std::uniform_int_distribution<size_t>(0, accepted.size() - 1)(rng)],
              rules);
        t.moveSteps.clear();
    }
    return t;
}

struct Sample {
    PlayRules rules;
    long positions;
    long underSanitizers;

    long size() const { return testsample::sampled(positions, underSanitizers); }
};

std::string rulesName(PlayRules r) {
    return std::string(r.draw == DrawMode::One ? "draw one" : "draw three") +
           (r.passes == PassLimit::On ? ", limited passes" : "");
}

// The free stock of draw one without a limit gives the duties the most to do: most positions.
// Under the sanitizers the first seeds that hold five lost positions or more each.
constexpr Sample SMALL_POSITIONS[] = {{DRAW_ONE, 700, 40},
                                      {DRAW_THREE, 300, 18},
                                      {DRAW_ONE_LIMITED, 300, 14},
                                      {DRAW_THREE_LIMITED, 300, 20}};
// Under the sanitizers the limited passes stop before seed 7, whose position (as seed 10's with
// draw one) the search without prunings spends its whole budget on and leaves unconfirmed.
constexpr Sample DEALS_IN_PLAY[] = {{DRAW_ONE, 70, 15},
                                    {DRAW_THREE, 30, 10},
                                    {DRAW_ONE_LIMITED, 30, 6},
                                    {DRAW_THREE_LIMITED, 30, 6}};

// Enough of the lost verdicts were checked to the end for the test to show anything (a dead
// position is told lost at once, where the search without prunings may run out of room).
void expectEnoughConfirmed(int confirmed, int lost) {
    EXPECT_GE(confirmed, std::max(1, lost / 3)) << "of " << lost << " lost";
}

TEST(LostVerdict, EveryLostSmallPositionIsLostForThePlainSearch) {
    for (const Sample& s : SMALL_POSITIONS) {
        SCOPED_TRACE(rulesName(s.rules));
        std::mt19937 rng(1);
        int lost = 0, confirmed = 0;
        for (long seed = 1; seed <= s.size(); ++seed) {
            // Two suits of all ranks, or four suits from the eight up, which have twins.
            const TableState start =
                seed % 4 == 0 ? partOfDeal(seed, 4, 8) : partOfDeal(seed, 2, 4);
            const TableState t =
                randomlyPlayed(start, static_cast<int>(seed % 5) * 6, s.rules, rng);
            if (solve(t, s.rules, testBudget()).verdict != Verdict::Lost) continue;
            SCOPED_TRACE(printTable(t));
            ++lost;
            const Plain plain = plainSearch(t, s.rules, 30'000);
            EXPECT_NE(plain, Plain::Won);
            confirmed += plain == Plain::Lost;
        }
        expectEnoughConfirmed(confirmed, lost);
    }
}

TEST(LostVerdict, EveryLostDealInPlayIsLostWithThePruningsOff) {
    for (const Sample& s : DEALS_IN_PLAY) {
        SCOPED_TRACE(rulesName(s.rules));
        std::mt19937 rng(1);
        int lost = 0, confirmed = 0;
        for (long seed = 1; seed <= s.size(); ++seed) {
            TableState start = seededDeal(seed);
            start.dealRecord.clear();
            const TableState t =
                randomlyPlayed(start, static_cast<int>(60 + seed % 5 * 30), s.rules, rng);
            if (solve(t, s.rules, testBudget()).verdict != Verdict::Lost) continue;
            SCOPED_TRACE(printTable(t));
            ++lost;
            const Answer plain = solve(t, s.rules, testBudget(300'000), Pruning::Off);
            EXPECT_NE(plain.verdict, Verdict::Winnable) << lineText(plain.line);
            confirmed += plain.verdict == Verdict::Lost;
        }
        expectEnoughConfirmed(confirmed, lost);
    }
}

}  // namespace
}  // namespace solvertest
