// When a deal's clock runs, and the text form of tables used by every test.
#include "RulesFixture.h"
#include "table/TableFigures.h"

namespace rulestest {
namespace {

TEST(Figures, ClockRunsFromTheFirstStepUntilTheWin) {
    EXPECT_FALSE(clockRuns(tableOf("")));
    EXPECT_TRUE(clockRuns(tableOf("steps=1")));
    EXPECT_FALSE(clockRuns(tableOf("steps=9 over")));
}

TEST(TableText, PrintsAndParsesBack) {
    const char* text = "0: #K2 Q1\n7: A0 20\n12: #T3\nscore=15 steps=2 draws=23 passes=2 over\n";
    EXPECT_EQ(printTable(tableOf(text)), text);
    const TableState t = tableOf("3: #K2 score=5");
    EXPECT_EQ(t.piles[3], (Pile{{{13, 2}, false}}));
    EXPECT_EQ(t.score, 5);
}

TEST(TableText, MalformedTextIsRefused) {
    for (const char* bad :
         {"K2", "0: K4", "0: X1", "0: #K", "13: A0", "0: A0 score=x", "0: A0 pts=3", "-1: A0"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseTable(bad).has_value());
    }
}

}  // namespace
}  // namespace rulestest
