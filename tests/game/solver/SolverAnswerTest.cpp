// The solver's verdicts on small hand-built positions whose answers are known, the lines it
// gives for them, and the budget's way out.
#include "SolverFixture.h"

namespace solvertest {
namespace {

// A case names only the few cards it is about: a position of fewer cards is won when all of
// them are up.
struct Case {
    const char* name;
    const char* table;
    PlayRules rules;
    Verdict verdict;
    const char* line = nullptr;  // when the winning line is the only sensible one
};

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableState t = tableOf(c.table);
        const Answer a = solve(t, c.rules, testBudget());
        EXPECT_EQ(verdictName(a.verdict), std::string(verdictName(c.verdict)));
        if (c.line) {
            EXPECT_EQ(lineText(a.line), c.line);
        }
        if (a.verdict == Verdict::Winnable) {
            TableState played = t;
            EXPECT_TRUE(playLine(played, a.line, c.rules)) << lineText(a.line);
        } else {
            EXPECT_TRUE(a.line.empty());
        }
    }
}

TEST(SolverAnswer, HandBuiltPositionsGetTheirKnownVerdicts) {
    runCases({
        {"everything up already", "7: A0 8: A1", DRAW_ONE, Verdict::Winnable, ""},
        {"nothing face down: auto-collect finishes", "0: 20 1: A1 7: A0", DRAW_ONE,
         Verdict::Winnable, "collect"},
        {"a two on its own face-down ace with no three anywhere", "0: #A0 20", DRAW_ONE,
         Verdict::Lost},
        {"the two goes onto a three", "0: #A0 20 1: 31 8: A1 21", DRAW_ONE, Verdict::Winnable,
         "move 0 1 1, collect"},
        {"a king frees the card under it on an empty pile",
         "0: #Q1 K1 8: A1 21 31 41 51 61 71 81 91 T1 J1", DRAW_ONE, Verdict::Winnable,
         "move 0 1 1, collect"},
        {"a three in the stock with nowhere to lie", "0: #A0 20 8: A1 21 12: #31", DRAW_ONE,
         Verdict::Lost},
        {"the three from the stock onto a four, the two onto it",
         "0: #A0 20 1: 42 8: A1 21 9: A2 22 32 12: #31", DRAW_ONE, Verdict::Winnable},
        {"the three comes down from its foundation to take the two",
         "0: #A0 20 1: 42 7: A1 21 31 9: A2 22 32", DRAW_ONE, Verdict::Winnable,
         "move 7 1 1, move 0 1 1, collect"},
        {"the four above it comes down first and stays uncovered",
         "0: #A0 20 1: 52 2: 42 7: A1 21 31 41 9: A2 22 32", DRAW_ONE, Verdict::Winnable,
         "move 7 1 1, move 7 2 1, move 0 2 1, collect"},
        {"a two comes off a three onto its twin, so the three can go up",
         "0: #A0 31 20 1: 33 8: A1 21 10: A3 23", DRAW_ONE, Verdict::Winnable,
         "move 0 1 1, move 0 8 1, collect"},
        {"a suit missing a card below can never be put up", "0: #A0 20 1: 31", DRAW_ONE,
         Verdict::Lost},
    });
}

TEST(SolverAnswer, DrawModeAndPassesLeftDecideWhatTheStockCanGive) {
    const std::string lower =
        "0: #A0 20 1: 42 8: A1 21 9: A2 22 32 10: A3 23 33 43 53 63 73 83 93 T3 ";
    // Drawn three at a time, the three stays under the queen, which has nowhere to go.
    const std::string underTheQueen = lower + "12: #Q3 #31 #J3";
    const std::string thirdCard = lower + "12: #31 #Q3 #J3";
    const std::string secondCard = lower + "12: #31 #J3";
    // The queen on top has nowhere to go; turned over and drawn three again, the three shows.
    const std::string queenOnTop =
        "0: #A0 20 1: 42 8: A1 21 9: A2 22 32 10: A3 23 33 43 53 63 73 83 93 11: J3 T3 31 Q3";
    runCases({
        {"draw one reaches any card", underTheQueen.c_str(), DRAW_ONE, Verdict::Winnable},
        {"draw three never turns the three up", underTheQueen.c_str(), DRAW_THREE, Verdict::Lost},
        {"draw three: the first draw shows the third card", thirdCard.c_str(), DRAW_THREE,
         Verdict::Winnable},
        {"two draws left reach the second card", (secondCard + " draws=2").c_str(),
         DRAW_ONE_LIMITED, Verdict::Winnable},
        {"one draw left does not", (secondCard + " draws=1").c_str(), DRAW_ONE_LIMITED,
         Verdict::Lost},
        {"without the limit the counter means nothing", (secondCard + " draws=0").c_str(), DRAW_ONE,
         Verdict::Winnable},
        {"a recycle brings the waste round again", queenOnTop.c_str(), DRAW_THREE,
         Verdict::Winnable},
        {"no pass left for the recycle", (queenOnTop + " passes=0").c_str(), DRAW_THREE_LIMITED,
         Verdict::Lost},
    });
}

// Positions once called lost by prunings that, together, left out every winning order.
TEST(SolverAnswer, WinnablePositionsOnceCalledLost) {
    runCases({
        // The nine of suit 1 from the stock onto the ten of suit 2 must be covered next, but its
        // cover, the eight of suit 2, lies under the nine on the foundation; the nine brought
        // down first had to be covered, or the eight brought down, next, and the eight had
        // nowhere to go before the nine of suit 1 lay in the tableau.
        {"a place from the stock for the card under a foundation's top",
         "0: K2 Q3 J0 T3 1: #31 71 2: Q1 J2 3: J1 T2 4: #J3 #T0 90 81 "
         "5: #Q2 #20 #21 #Q0 #93 40 6: #60 #70 #80 #41 #T1 #K3 63 50 43 30 7: A0 "
         "8: A2 22 32 42 52 62 72 82 92 9: A1 10: A3 23 33 11: 53 51 73 61 83 91 12: #K0 #K1 "
         "score=295 steps=170 draws=-112",
         DRAW_ONE, Verdict::Winnable},
        // The seven of suit 1 comes down only to be covered by the six of suit 0, which a draw
        // of three turns up: the waste's cards count as covers.
        {"a cover from the waste for a foundation card brought down",
         "0: K0 3: #70 Q0 J1 T0 4: #J0 T1 90 5: #91 80 7: A0 20 30 8: A1 21 31 41 51 61 71 "
         "11: 40 81 50 12: #60 #Q1 #K1",
         DRAW_THREE, Verdict::Winnable},
    });
    const TableState deal55 = seededDeal(55);
    const Answer a = solve(deal55, DRAW_ONE, testBudget(2'000'000));
    ASSERT_EQ(a.verdict, Verdict::Winnable) << "deal 55";
    TableState played = deal55;
    EXPECT_TRUE(playLine(played, a.line, DRAW_ONE)) << lineText(a.line);
}

TEST(SolverAnswer, SpentBudgetAnswersUnknownWithoutALine) {
    const TableState t = seededDeal(167);  // lost, after a long search
    const Answer a = solve(t, DRAW_ONE, testBudget(50));
    EXPECT_EQ(a.verdict, Verdict::Unknown);
    EXPECT_TRUE(a.line.empty());
    EXPECT_EQ(a.states, 50);

    std::atomic<bool> stop{true};
    Budget stopped = testBudget();
    stopped.stop = &stop;
    EXPECT_EQ(solve(t, DRAW_ONE, stopped).verdict, Verdict::Unknown) << "asked to stop";
}

}  // namespace
}  // namespace solvertest
