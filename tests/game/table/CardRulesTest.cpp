// Placement predicates, pick legality per destination kind and the tap's destination order.
#include "RulesFixture.h"
#include "table/TableRules.h"

namespace rulestest {
namespace {

// Both predicates get two bare cards, the placed one first, and know nothing of piles or of which
// card is on top. Suits of equal parity share a colour: 0 with 2, and 1 with 3.
TEST(CardPredicates, KDowNeedsOneRankLowerAndOtherColourAUpOneHigherSameSuit) {
    struct Case {
        const char* name;
        const char* placed;
        const char* onto;
        bool kDow;
        bool aUp;
    };
    // Neighbouring rows change one thing at a time. 61 goes on 70 and 72 but not on 73, which has
    // its colour, nor on 71, which has its suit. K0 is one above Q0, so it passes aUp and fails
    // kDow.
    const Case cases[] = {
        {"six of 1 on seven of 0", "61", "70", true, false},
        {"six of 1 on seven of 2", "61", "72", true, false},
        {"six of 1 on seven of 3 shares a colour", "61", "73", false, false},
        {"six of 1 on seven of 1 shares a suit", "61", "71", false, false},
        {"king on anything is never lower", "K0", "Q1", false, false},
        {"king of 0 on queen of 0", "K0", "Q0", false, true},
        {"queen of 1 on king of 0", "Q1", "K0", true, false},
        {"two on ace of its suit", "20", "A0", false, true},
        {"two on ace of another suit", "20", "A1", false, false},
        {"ace on king wraps nowhere", "A0", "K0", false, false},
        {"ace on two of other colour", "A0", "21", true, false},
        {"two ranks apart", "50", "71", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both predicates are checked on every row, so a pair that satisfies one is also shown to
        // fail the other where the table says so.
        EXPECT_EQ(checkKDow(card(c.placed), card(c.onto)), c.kDow);
        EXPECT_EQ(checkAUp(card(c.placed), card(c.onto)), c.aUp);
    }
}

// Checks the destination's side of a move alone: the pile, the lowest card carried and how many
// cards come with it. The source is not passed in, so whether the cards may be lifted at all is
// left to isValidPick.
TEST(PickLegality, EachDestinationKindHasItsOwnRule) {
    // Pile 0 empty, 1 has a black seven (suit 0), foundation 7 empty, 8 holds the ace of 1.
    const TableState t = tableOf("1: 70 8: A1 11: 33");
    struct Case {
        const char* name;
        int to;
        const char* bottom;
        int count;
        bool accepted;
    };
    // The count matters for foundations: A3 alone may start pile 7, but as the bottom of two cards
    // it is refused. On the tableau the bottom card decides, so 61 with two cards above it still
    // fits on 70. Waste and stock refuse whatever is offered.
    const Case cases[] = {
        {"king to empty tableau", 0, "K2", 1, true},
        {"king run to empty tableau", 0, "K2", 4, true},
        {"queen to empty tableau", 0, "Q1", 1, false},
        {"red six on black seven", 1, "61", 3, true},
        {"black six on black seven", 1, "62", 1, false},
        {"ace to empty foundation", 7, "A3", 1, true},
        {"two cards to an empty foundation", 7, "A3", 2, false},
        {"king to empty foundation", 7, "K3", 1, false},
        {"two on its ace", 8, "21", 1, true},
        {"two of another suit on the ace", 8, "23", 1, false},
        {"two cards onto a foundation", 8, "21", 2, false},
        {"anything to the waste", 11, "23", 1, false},
        {"anything to the stock", 12, "A0", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offered cards need not be on the table; K2 with a count of 4 is judged from the
        // arguments alone.
        EXPECT_EQ(acceptsPick(t, c.to, card(c.bottom), c.count), c.accepted);
    }
}

// A pick is a pile and a number of cards counted from the top of that pile. On pile 0 two cards
// reach down to Q0, and a third would take in the face-down 61.
TEST(PickLegality, OnlyFaceUpRunsAndSingleTopCardsArePicked) {
    const TableState t = tableOf("0: #50 #61 Q0 J1 7: A0 20 11: 33 43 12: #K0");
    struct Case {
        const char* name;
        Pick pick;
        bool valid;
    };
    // The last row names pile 13, one past the stock, so the pile number has to be checked before
    // it is used as an index. The foundation and waste rows with two cards hold face-up cards, so
    // it is the count that refuses them.
    const Case cases[] = {
        {"top card of a tableau pile", {0, 1}, true},
        {"whole face-up run", {0, 2}, true},
        {"run reaching a face-down card", {0, 3}, false},
        {"more cards than the pile", {0, 9}, false},
        {"no cards", {0, 0}, false},
        {"foundation top", {7, 1}, true},
        {"two off a foundation", {7, 2}, false},
        {"waste top", {11, 1}, true},
        {"two off the waste", {11, 2}, false},
        {"the stock", {12, 1}, false},
        {"empty pile", {3, 1}, false},
        {"no such pile", {13, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isValidPick(t, c.pick), c.valid);
    }
}

// A tap tries foundations for a single card, then the tableau from pile 0 upwards, and gives -1
// when nothing accepts. The source pile is left out, which is why a lone king moves on to another
// empty pile instead of staying put.
TEST(TapDestination, SingleCardToFirstFoundationElseLowestTableauPile) {
    struct Case {
        const char* name;
        const char* table;
        Pick pick;
        int expected;
    };
    // In the foundation-before-tableau row, 21 would fit on 30 in pile 1 as well as on A1 in pile
    // 7, and 7 is chosen. Foundations are not tied to a suit number: A1 may lie on pile 7, and A2
    // goes to 7 as the first empty one.
    const Case cases[] = {
        {"lone king goes to the lowest empty pile",
         "0: K0 1: 51 2: 61 4: 71 5: 81 6: 91",
         {0, 1},
         3},
        {"king tapped again returns to the lowest empty pile",
         "3: K0 1: 51 2: 61 4: 71 5: 81 6: 91",
         {3, 1},
         0},
        {"ace alone on a foundation hops to the next empty one", "7: A0", {7, 1}, 8},
        {"foundation before tableau", "0: 21 1: 30 7: A1", {0, 1}, 7},
        {"first accepting foundation wins", "0: A2", {0, 1}, 7},
        {"a run never goes to a foundation", "0: 30 21 1: 31 7: A1", {0, 2}, -1},
        {"run to the lowest accepting tableau pile", "0: 40 31 2: #K0 51 3: 53", {0, 2}, 2},
        {"nothing accepts", "0: 40 1: 60 2: 42", {0, 1}, -1},
        {"waste top to tableau", "0: 90 11: 81", {11, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tapDestination(tableOf(c.table), c.pick), c.expected);
    }
}

// The first table has two face-down stock cards and still counts as open, since stock cards do not
// block it. One covered card in a tableau pile is enough to make the answer false.
TEST(TableauOpen, EmptyPilesCountAsOpenAndOnlyTheTableauMatters) {
    EXPECT_TRUE(checkAllPokerIsOpen(tableOf("0: K0 Q1 12: #50 #61")));
    EXPECT_TRUE(checkAllPokerIsOpen(tableOf("")));
    EXPECT_FALSE(checkAllPokerIsOpen(tableOf("0: K0 Q1 3: #50 J1")));
}

TEST(StockButton, ImageFollowsCountersOnlyWithLimitedPasses) {
    struct Case {
        const char* name;
        PlayRules rules;
        const char* figures;
        const char* image;
    };
    // Each text sets at most one or two counters and leaves the rest at their parsed defaults. The
    // tables hold no cards, so the picture is shown to follow the rules and counters and not
    // whether the stock is empty.
    const Case cases[] = {
        {"limit off, counters spent", DRAW_ONE, "draws=0 passes=0", "res/uipoker/xuanzhutu.png"},
        {"limit off, draw three spent", DRAW_THREE, "passes=-1", "res/uipoker/xuanzhutu.png"},
        {"draw one with draws left", DRAW_ONE_LIMITED, "draws=1", "res/uipoker/xuanzhutu.png"},
        {"draw one out of draws", DRAW_ONE_LIMITED, "draws=0", "res/uipoker/outoffflips.png"},
        {"draw one ignores passes", DRAW_ONE_LIMITED, "passes=0", "res/uipoker/xuanzhutu.png"},
        {"draw three fresh", DRAW_THREE_LIMITED, "", "res/uipoker/xuanzhutu.png"},
        {"draw three two left", DRAW_THREE_LIMITED, "passes=2", "res/uipoker/flipsmore2.png"},
        {"draw three one left", DRAW_THREE_LIMITED, "passes=1", "res/uipoker/flipsmore1.png"},
        {"draw three none left", DRAW_THREE_LIMITED, "passes=0", "res/uipoker/outoffflips.png"},
        {"draw three ignores draws", DRAW_THREE_LIMITED, "draws=0", "res/uipoker/xuanzhutu.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the characters of the path; a plain equality on C strings would compare
        // addresses.
        EXPECT_STREQ(stockButtonImage(tableOf(c.figures), c.rules), c.image);
    }
}

}  // namespace
}  // namespace rulestest
