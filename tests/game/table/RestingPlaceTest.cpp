// Where cards rest, as table cases with the positions written out, in both layouts; and the
// landing spots of the hint.
#include "RulesFixture.h"
#include "table/RestingPlace.h"

namespace rulestest {
namespace {

struct RestCase {
    const char* name;
    const char* table;
    const char* card;
    const PileSpots* layout;
    RestingPlace expected;
};

TEST(RestingPlace, FollowsFromThePilesAlone) {
    const PileSpots* right = &LIST_XY_RIGHT;
    const PileSpots* left = &LIST_XY_LEFT;
    const RestCase cases[] = {
        {"bottom of a tableau pile on its position",
         "2: #90 #81 72",
         "#90",
         right,
         {{257, 940}, 0, false}},
        {"20 below each face-down card", "2: #90 #81 72", "72", right, {{257, 900}, 2, true}},
        {"50 below each face-up card", "0: #90 K0 Q1 J0", "J0", right, {{55, 820}, 3, true}},
        {"a card returned onto a card turned down again lies 20 below it, the next 50 below",
         "0: #J3 #T1 90 81",
         "81",
         right,
         {{55, 850}, 3, true}},
        {"mirrored columns", "0: #90 K0 Q1", "Q1", left, {{665, 870}, 2, true}},
        {"every foundation card on the foundation",
         "8: A1 21 31",
         "21",
         right,
         {{160, 1100}, 1, true}},
        {"every stock card on the stock", "12: #50 #61 #72", "#50", right, {{660, 1100}, 0, false}},
        {"left-handed stock", "12: #50 #61 #72", "#72", left, {{60, 1100}, 2, false}},
        {"waste top on the waste position",
         "11: 50 61 72 83 90",
         "90",
         right,
         {{555, 1100}, 4, true}},
        {"waste second 30 to the left", "11: 50 61 72 83 90", "83", right, {{525, 1100}, 3, true}},
        {"waste third 60 to the left", "11: 50 61 72 83 90", "72", right, {{495, 1100}, 2, true}},
        {"lower waste cards hidden under the third",
         "11: 50 61 72 83 90",
         "50",
         right,
         {{495, 1100}, 0, true}},
        {"a lone waste card on the waste position", "11: 50", "50", right, {{555, 1100}, 0, true}},
        {"left-handed waste", "11: 50 61 72", "50", left, {{195, 1100}, 0, true}},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TableState t = tableOf(c.table);
        EXPECT_EQ(restingPlace(t, *c.layout, parseCard(c.card)->card), c.expected);
    }
}

TEST(RestingPlace, CardNotOnTheTableRestsNowhere) {
    EXPECT_EQ(restingPlace(tableOf("0: K0"), LIST_XY_RIGHT, card("Q1")), RestingPlace{});
}

struct LandingCase {
    const char* name;
    const char* table;
    int from, to, count;
    std::vector<engine::Vec2> expected;
};

TEST(LandingSpots, WhereTheHintedCardsWouldRest) {
    const LandingCase cases[] = {
        {"a run 50 apart below a tableau top",
         "1: #90 K0 5: #81 #72 Q1 J0 T1",
         5,
         1,
         3,
         {{156, 870}, {156, 820}, {156, 770}}},
        {"an empty tableau pile from its position",
         "3: 5: #81 K1 Q0",
         5,
         3,
         2,
         {{358, 940}, {358, 890}}},
        {"a foundation", "0: #90 21 7: A1", 0, 7, 1, {{60, 1100}}},
        {"the stock's top onto the waste position",
         "11: 50 61 12: #72 #83",
         12,
         11,
         1,
         {{555, 1100}}},
        {"the waste's top three onto the stock",
         "11: 50 61 72 83",
         11,
         12,
         3,
         {{660, 1100}, {660, 1100}, {660, 1100}}},
        {"no more cards than the pile holds", "0: 50 2:", 0, 2, 3, {{257, 940}}},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(landingSpots(tableOf(c.table), LIST_XY_RIGHT, c.from, c.to, c.count), c.expected);
    }
}

}  // namespace
}  // namespace rulestest
