// Where cards rest, as table cases with the positions written out, in both layouts; and the
// landing spots of the hint.
#include <cmath>

#include "RulesFixture.h"
#include "table/RestingPlace.h"

namespace rulestest {
namespace {

// The card is looked up by rank and suit, so a # in its text has no effect on the search. The
// closing flag of the expected place tells whether the card lies face up in the table.
struct RestCase {
    const char* name;
    const char* table;
    const char* card;
    const PileSpots* layout;
    RestingPlace expected;
};

// Heights grow upwards, so a card further down the fan has a smaller y. The distance to the next
// card depends on the card underneath: 20 after a closed one, 50 after an open one. For #J3 #T1 90
// 81 that gives 940, 920, 900 and 850.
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
        // The index expected is the card's place counted from the bottom of its pile, starting at
        // 0. It keeps counting for waste cards that share a position: in a waste of five, indices
        // 0 to 2 all rest at x 495.
        EXPECT_EQ(restingPlace(t, *c.layout, parseCard(c.card)->card), c.expected);
    }
}

// The landscape table's piles, written out: the seven columns 150 apart under the stock and
// waste on one side and the foundations on the other, mirrored within the 1150 px left of the
// rail for the left hand.
TEST(RestingPlace, LandscapePilesStandWhereTheTableHasThemForBothHands) {
    const struct {
        int pile;
        // For the tableau, the foundations and the stock the two x values add up to 1150, such as
        // 125 and 1025. The waste's 335 and 875 do not, because its fan opens to the left for both
        // hands: it is the span of the fan that is mirrored, 275 to 335 becoming 815 to 875.
        engine::Vec2 right, left;
    } piles[] = {
        {0, {125, 488}, {1025, 488}},  {1, {275, 488}, {875, 488}},   {2, {425, 488}, {725, 488}},
        {3, {575, 488}, {575, 488}},   {4, {725, 488}, {425, 488}},   {5, {875, 488}, {275, 488}},
        {6, {1025, 488}, {125, 488}},  {7, {575, 640}, {575, 640}},   {8, {725, 640}, {425, 640}},
        {9, {875, 640}, {275, 640}},   {10, {1025, 640}, {125, 640}}, {11, {335, 640}, {875, 640}},
        {12, {125, 640}, {1025, 640}},
    };
    const PileSpots& right = pileSpots(Orientation::Landscape, Hand::Right);
    const PileSpots& left = pileSpots(Orientation::Landscape, Hand::Left);
    for (const auto& p : piles) {
        SCOPED_TRACE(p.pile);
        TableState t;
        // A single card at index 0 has no fan offset, so its resting place is the position of the
        // pile itself.
        t.piles[p.pile].push_back({card("50"), true});
        EXPECT_EQ(restingPlaceAt(t, right, p.pile, 0).position, p.right);
        EXPECT_EQ(restingPlaceAt(t, left, p.pile, 0).position, p.left);
    }
    // The waste still opens to the left of its top card, clear of the stock in both hands.
    const TableState waste = tableOf("11: 50 61 72");
    // 50 is third from the top, two steps of 30 to the left: 335 - 60 = 275 here and 875 - 60 =
    // 815 for the left hand.
    EXPECT_EQ(restingPlace(waste, right, card("50")).position, engine::Vec2(275, 640));
    EXPECT_EQ(restingPlace(waste, left, card("50")).position, engine::Vec2(815, 640));
    // The upright pair stays the one the upright table uses.
    EXPECT_EQ(&pileSpots(Orientation::Portrait, Hand::Right), &LIST_XY_RIGHT);
    // Addresses are compared, not contents: a copy with equal numbers would not pass.
    EXPECT_EQ(&pileSpots(Orientation::Portrait, Hand::Left), &LIST_XY_LEFT);
}

// The comparison is strict. One pixel more in width is enough for landscape, and a square counts
// as portrait.
TEST(RestingPlace, WiderThanTallIsLandscape) {
    EXPECT_EQ(orientationOf({1280, 720}), Orientation::Landscape);
    EXPECT_EQ(orientationOf({721, 720}), Orientation::Landscape);
    EXPECT_EQ(orientationOf({720, 720}), Orientation::Portrait);
    EXPECT_EQ(orientationOf({720, 1280}), Orientation::Portrait);
}

// The longest pile play builds: six cards face down under a king's run down to the ace.
constexpr const char* LONGEST_PILE =
    "6: #K2 #Q3 #J2 #T3 #92 #83 K0 Q1 J0 T1 90 81 70 61 50 41 30 21 A0";

// With full steps the nineteenth card would stand at 488 - 720 = -232, below the screen, so the
// fan has to shrink until the last card rests exactly at LOWEST_CENTRE. The first card must not
// move to make room.
TEST(RestingPlace, LongestPileTightensItsFanOnTheLandscapeTableOnly) {
    const TableState t = tableOf(LONGEST_PILE);
    const PileSpots& landscape = pileSpots(Orientation::Landscape, Hand::Right);
    const int last = static_cast<int>(t.piles[6].size()) - 1;
    EXPECT_EQ(restingPlaceAt(t, landscape, 6, 0).position, engine::Vec2(1025, 488));
    EXPECT_EQ(restingPlaceAt(t, landscape, 6, last).position.y, LOWEST_CENTRE)
        << "the top card's foot just above the screen's";
    // One above the pile's own 488, so that the first card passes the same check as the others.
    float above = 489;
    for (int i = 0; i <= last; ++i) {
        const float y = restingPlaceAt(t, landscape, 6, i).position.y;
        // Strictly lower, since rounding a tightened step must not put two neighbours on the same
        // height.
        EXPECT_LT(y, above) << "every card lower than the one under it, card " << i;
        EXPECT_EQ(y, std::round(y)) << "on whole pixels, card " << i;
        above = y;
    }
    // Upright, the same pile keeps the full 20 and 50 and ends well above the bar.
    EXPECT_EQ(restingPlaceAt(t, LIST_XY_LEFT, 6, last).position, engine::Vec2(59, 940 - 720));
}

// The counterpart of the longest pile: three closed cards and four open ones lie under the 20, so
// it rests at 488 - 60 - 200 = 228 with no tightening.
TEST(RestingPlace, PileThatFitsTheLandscapeTableKeepsItsFan) {
    const TableState t = tableOf("2: #90 #81 #72 60 51 40 31 20");
    const PileSpots& landscape = pileSpots(Orientation::Landscape, Hand::Right);
    EXPECT_EQ(restingPlace(t, landscape, card("20")).position, engine::Vec2(425, 488 - 60 - 200));
}

// A missing card is answered with the default place, not with an error, so a caller can tell it by
// comparing with RestingPlace{}.
TEST(RestingPlace, CardNotOnTheTableRestsNowhere) {
    EXPECT_EQ(restingPlace(tableOf("0: K0"), LIST_XY_RIGHT, card("Q1")), RestingPlace{});
}

// The expected spots run from the lowest card of the moved run to its top card. The table text is
// the position before the move, with the cards still on the pile they come from.
struct LandingCase {
    const char* name;
    const char* table;
    int from, to, count;
    std::vector<engine::Vec2> expected;
};

// The spots continue the fan of the target pile. In the first case K0 rests at 940 - 20 = 920, so
// Q1, J0 and T1 follow at 870, 820 and 770. On the stock there is no fan, and three cards share
// one spot.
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
        // Whole lists are compared, so their length counts too: asking for three cards from a pile
        // of one must give one spot.
        EXPECT_EQ(landingSpots(tableOf(c.table), LIST_XY_RIGHT, c.from, c.to, c.count), c.expected);
    }
}

}  // namespace
}  // namespace rulestest
