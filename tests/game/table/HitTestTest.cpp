// Picking under a touch and choosing the drop pile by overlap, with edges that touch counting.
#include "RulesFixture.h"
#include "table/TableHitTest.h"

namespace rulestest {
namespace {

using engine::Vec2;

// Tableau cards fanned 50 pixels apart from their pile position; every other card on it.
Vec2 fanned(int pile, int index) {
    // Stands in for the game's own card positions in findPick and dropDestination. Y grows
    // upwards, so later cards of a tableau pile sit lower: 940, 890, 840. Cards on the other piles
    // all share the pile's spot.
    const Vec2 p = spot(LIST_XY_RIGHT, pile);
    return isTableau(pile) ? p + Vec2(0, -50.f * index) : p;
}

TEST(CardGeometry, RectangleEdgesCountForTouchesAndCollisions) {
    // A card is 98 by 137. The odd height cannot be split evenly, so the centre has 68 below it
    // and 69 above.
    const Vec2 c(100, 200);  // rectangle x 51..149, y 132..269
    EXPECT_EQ(cardRect(c), engine::Rect(51, 132, 98, 137));
    struct Case {
        const char* name;
        Vec2 other;
        bool hits;
    };
    const Case touches[] = {
        {"centre", {100, 200}, true},         {"left edge", {51, 200}, true},
        {"right edge", {149, 200}, true},     {"bottom edge", {100, 132}, true},
        {"top edge", {100, 269}, true},       {"just left", {50.9f, 200}, false},
        {"just above", {100, 269.1f}, false},
    };
    for (const Case& t : touches) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(checkTouchIn(c, t.other), t.hits);
    }
    // Two cards meet when their centres are at most 98 apart across and 137 apart upwards. 198
    // against 100 is exactly 98 and still counts; 199 does not.
    const Case cards[] = {
        {"one-pixel column overlap", {197, 200}, true},
        {"sharing the right edge", {198, 200}, true},
        {"a pixel apart", {199, 200}, false},
        {"sharing the top edge", {100, 337}, true},
        {"corner to corner", {198, 337}, true},
        {"just past the corner", {198, 337.5f}, false},
    };
    for (const Case& t : cards) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(checkColl(c, t.other), t.hits);
    }
}

TEST(FindPick, FrontCardWinsAndOnlyFaceUpOrTopCardsArePicked) {
    // Pile 0: face-down card at y 940, open cards at 890 and 840. Foundation 7 and waste tops.
    const TableState t = tableOf("0: #50 Q0 J1 1: #K1 7: A0 20 11: 33 43 12: #K0");
    struct Case {
        const char* name;
        Vec2 touch;
        std::optional<Pick> pick;
    };
    // On pile 0 the top card covers y 772 to 909 and Q0 covers 822 to 959. A touch at 860 is in
    // both and takes the front card, while 920 is above the top card and lifts Q0 together with
    // J1. At 1000 just the face-down card is left, which cannot be picked.
    const Case cases[] = {
        {"top card", {55, 800}, Pick{0, 1}},
        {"where top and the one below overlap", {55, 860}, Pick{0, 1}},
        {"visible strip of the lower open card", {55, 920}, Pick{0, 2}},
        {"face-down card below the run", {55, 1000}, std::nullopt},
        {"lone face-down card", {156, 940}, std::nullopt},
        {"foundation top", {60, 1100}, Pick{7, 1}},
        {"waste top", {555, 1100}, Pick{11, 1}},
        {"the stock", {660, 1100}, std::nullopt},
        {"empty table", {400, 300}, std::nullopt},
        {"exactly on the top card's bottom edge", {55, 840 - 68}, Pick{0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findPick(t, c.touch, fanned), c.pick);
    }
}

TEST(DropDestination, LowestOverlappedAcceptingPileTableauBeforeFoundations) {
    struct Case {
        const char* name;
        const char* table;
        Pick pick;
        Vec2 bottomAt;
        int expected;
    };
    const Vec2 between2and3(307, 900);  // overlaps the cards on piles 2 and 3
    // Overlap alone is not enough: a pile must also accept the cards, and the lowest pile passing
    // both wins. At (57, 1020) the card is 80 above pile 0's 41 and 80 below foundation 7, and 30
    // fits both, so pile 0 is taken.
    const Case cases[] = {
        {"both accept: the lower pile wins", "2: 81 3: 83 5: 70 61 50", {5, 3}, between2and3, 2},
        {"only the higher accepts", "2: 80 3: 83 5: 70 61 50", {5, 3}, between2and3, 3},
        {"neither accepts", "2: 80 3: 82 5: 70 61 50", {5, 3}, between2and3, -1},
        {"run onto a foundation is refused", "5: 30 21 7: 20", {5, 2}, {60, 1100}, -1},
        {"single card onto its foundation", "5: 30 7: 20", {5, 1}, {60, 1100}, 7},
        {"tableau before foundation when both overlap", "0: 41 5: 30 7: 20", {5, 1}, {57, 1020}, 0},
        {"touching the top card's bottom edge", "3: 83 5: 72", {5, 1}, {358, 803}, 3},
        {"half a pixel below it", "3: 83 5: 72", {5, 1}, {358, 802.5f}, -1},
        {"king onto an empty slot", "5: #30 K1", {5, 1}, {300, 900}, 2},
        {"queen onto an empty slot", "5: #30 Q1", {5, 1}, {300, 900}, -1},
        {"ace onto an empty foundation", "5: A1", {5, 1}, {160, 1050}, 8},
        {"its own pile is never the destination", "2: 81 3: 81 70", {3, 1}, {358, 860}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position given is that of the lowest carried card, the one that must fit. With 83 at
        // y 940, a drop at 803 is 137 away and just touches; at 802.5 it misses.
        EXPECT_EQ(dropDestination(tableOf(c.table), c.pick, c.bottomAt, LIST_XY_RIGHT, fanned),
                  c.expected);
    }
}

// A left-handed pile keeps its height and has its x taken from 720. The waste is the exception and
// has its own x pinned at 255, so changing the right-handed table means changing both.
TEST(TableLayout, LeftHandedMirrorsEveryPileButTheWaste) {
    for (int p = 0; p < PILE_COUNT; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(LIST_XY_LEFT[p][1], LIST_XY_RIGHT[p][1]);
        if (p != WASTE) {
            EXPECT_EQ(LIST_XY_LEFT[p][0], 720 - LIST_XY_RIGHT[p][0]);
        }
    }
    EXPECT_EQ(LIST_XY_LEFT[WASTE][0], 255);
}

}  // namespace
}  // namespace rulestest
