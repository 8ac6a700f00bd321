// The deal: deck order, the three shuffle passes, the ace relocation and dealing from the end of
// the stock, reproducible from the seed and from the deal record.
#include <algorithm>
#include <set>

#include "RulesFixture.h"
#include "table/Tools.h"

namespace rulestest {
namespace {

// The stock position dealt as card `row` of pile `pile`: row by row, pile by pile, from the end.
int dealtPosition(int pile, int row) {
    // Row r has 7 - r cards, for piles r to 6, so the loop counts the cards of the full rows
    // before this one, and pile - row is the place within the row. Pile 6, row 1: 7 + 5 = 12, so
    // position 39. Needs row <= pile.
    int n = 0;
    for (int r = 0; r < row; ++r) n += 7 - r;
    return 51 - (n + pile - row);
}

// Puts aces of suits 0, 1, 2... at the given positions and fills the rest with ranks 2 to 13, so
// no other ace can disturb a count. The filler repeats cards, so this is not a real deck, which is
// enough for code that moves cards by position.
std::vector<PokerData> deckWithAcesAt(std::initializer_list<int> positions) {
    std::vector<PokerData> deck(52, PokerData{7, 0});
    for (int i = 0; i < 52; ++i) deck[i] = {2 + i % 12, i % 4};
    int suit = 0;
    for (int p : positions) deck[p] = {1, suit++};
    return deck;
}

// The shuffle itself is pinned below; here, how the dealt table follows from its record.
TEST(Deal, PilesAreDealtFromTheEndOfTheRecordRowByRow) {
    // The 28 tableau cards use record positions 51 down to 24, and the first 24 entries stay in
    // the stock in record order, face down.
    for (long seed : {1L, 7L, 99L, 123456L}) {
        SCOPED_TRACE(seed);
        const TableState t = seededDeal(seed);
        const std::vector<PokerData>& deck = t.dealRecord;
        ASSERT_EQ(deck.size(), 52u);
        for (int pile = 0; pile < 7; ++pile) {
            ASSERT_EQ(t.piles[pile].size(), static_cast<size_t>(pile + 1));
            for (int row = 0; row <= pile; ++row) {
                EXPECT_EQ(t.piles[pile][row].card, deck[dealtPosition(pile, row)]);
                EXPECT_EQ(t.piles[pile][row].isOpen, row == pile);
            }
        }
        ASSERT_EQ(t.piles[STOCK].size(), 24u);
        for (int i = 0; i < 24; ++i) EXPECT_EQ(t.piles[STOCK][i], (TableCard{deck[i], false}));
        for (int p = FOUNDATION_FIRST; p <= WASTE; ++p) EXPECT_TRUE(t.piles[p].empty());
    }
}

TEST(Deal, EveryDealHoldsTheFiftyTwoCardsOnce) {
    for (long seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        std::set<std::pair<int, int>> seen;
        for (const PokerData& c : seededDeal(seed).dealRecord) seen.insert({c.rank, c.suit});
        // The set drops duplicates, so 52 entries mean 52 different cards. Pairs sort by rank
        // first, which makes the two ends of the set the lowest and highest rank.
        EXPECT_EQ(seen.size(), 52u);
        EXPECT_EQ(seen.begin()->first, 1);
        EXPECT_EQ(seen.rbegin()->first, 13);
    }
}

// These tables depend on how many random draws the deal makes and in what order, so an extra draw
// or a swapped pair of draws can change them even if the shuffle is just as fair. Saved seeds
// would then give other deals.
TEST(Deal, PinnedSeededDealsDoNotDrift) {
    EXPECT_EQ(printTable(seededDeal(1)), textOf(R"(
        0: 51
        1: #K3 J3
        2: #T0 #61 T3
        3: #83 #72 #31 23
        4: #60 #22 #K2 #Q1 91
        5: #90 #T2 #81 #J1 #40 41
        6: #Q3 #53 #33 #93 #Q0 #32 Q2
        12: #80 #K0 #A3 #92 #30 #73 #50 #A1 #T1 #A2 #J0 #K1 #J2 #42 #71 #52 #A0 #21 #43 #20 #82
            #62 #70 #63)"));
    EXPECT_EQ(printTable(seededDeal(2024)), textOf(R"(
        0: 41
        1: #K0 Q0
        2: #23 #31 A3
        3: #32 #80 #72 Q3
        4: #J2 #82 #71 #Q1 A2
        5: #33 #53 #81 #63 #22 A0
        6: #50 #T3 #T2 #90 #40 #J1 K2
        12: #T0 #30 #93 #K3 #51 #A1 #J0 #83 #73 #92 #K1 #42 #52 #21 #43 #T1 #Q2 #91 #J3 #70
            #62 #60 #61 #20)"));
    EXPECT_EQ(printTable(seededDeal(7)), textOf(R"(
        0: 60
        1: #90 52
        2: #80 #J2 70
        3: #T2 #63 #32 A3
        4: #30 #53 #22 #Q3 43
        5: #72 #A2 #20 #J3 #Q2 A0
        6: #42 #T0 #41 #K0 #91 #31 T3
        12: #73 #62 #K1 #40 #92 #61 #50 #K3 #71 #T1 #23 #93 #J0 #21 #A1 #J1 #K2 #82 #Q1 #Q0 #33
            #83 #81 #51)"));
    EXPECT_EQ(printTable(seededDeal(99)), textOf(R"(
        0: 63
        1: #90 T2
        2: #60 #61 K2
        3: #T0 #51 #Q1 A3
        4: #22 #70 #K0 #93 Q0
        5: #J2 #62 #81 #73 #80 J0
        6: #K1 #30 #40 #Q3 #50 #72 92
        12: #A0 #K3 #32 #31 #20 #21 #41 #A2 #33 #82 #J3 #53 #83 #J1 #T1 #A1 #Q2 #43 #91 #71 #T3
            #42 #23 #52)"));
    EXPECT_EQ(printTable(seededDeal(123456)), textOf(R"(
        0: 31
        1: #73 92
        2: #50 #Q2 A3
        3: #60 #J2 #Q3 53
        4: #J0 #42 #52 #62 A2
        5: #K0 #K1 #Q0 #83 #81 72
        6: #T3 #J3 #K2 #82 #K3 #43 51
        12: #21 #J1 #70 #A0 #T1 #20 #61 #41 #23 #93 #33 #90 #T2 #63 #22 #A1 #40 #71 #30 #T0 #91
            #32 #Q1 #80)"));
}

TEST(AceRelocation, BuriedAcesMoveUpByTheirOrder) {
    constexpr long seed = 31;
    struct Case {
        const char* name;
        std::initializer_list<int> aces;
    };
    const Case cases[] = {
        {"no buried ace: aces in the stock and on tops", {0, 5, 51, 24}},
        {"one buried ace", {30, 0, 1, 2}},
        {"two buried aces", {25, 40, 1, 2}},
        {"three buried aces", {25, 27, 30, 2}},
        {"four buried aces", {25, 27, 30, 50}},
        {"an ace swapped into a searched place stays", {25, 33, 38, 1}},
    };
    // Works out the expected deck with a plain copy of the relocation, then runs the real one from
    // the same seed. Both the cards and the number of draws must agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PokerData> expected = deckWithAcesAt(c.aces);
        srand48(seed);
        int aces = 0;
        for (int l = 25; l < 51; ++l) {
            // These are the top cards of piles 5, 4, 3, 2 and 1. Skipping them leaves aces that
            // are already tops alone, and keeps an ace just moved to a higher position, such as 25
            // to 38, from being found again. The tops of piles 6 and 0, at 24 and 51, lie outside
            // the loop.
            if (l == 26 || l == 29 || l == 33 || l == 38 || l == 44) continue;
            if (expected[l].rank != 1) continue;
            // Drawn for every buried ace, though the first two do not use it. Moving this into the
            // branch for later aces would shift all the draws after it.
            const int drawn = Tools::getRandomInt(24);
            int target = drawn;
            if (aces == 0) target = Tools::isHappened(50) ? 33 : 38;
            if (aces == 1) target = Tools::isHappened(50) ? 26 : 29;
            // Raised after both tests, so the first ace cannot also pass for the second.
            ++aces;
            // The displaced card takes the ace's old place. If the target already holds an ace, as
            // with {25, 33, 38, 1}, two aces trade places and 25 still has one; the loop has moved
            // on, so it stays buried.
            std::swap(expected[l], expected[target]);
        }
        // The next number of the sequence serves as a mark of how many draws were made. After
        // reseeding, the real relocation has to leave the generator at the same point.
        const long nextAfterExpected = lrand48();

        std::vector<PokerData> deck = deckWithAcesAt(c.aces);
        srand48(seed);
        relocateAces(deck);
        EXPECT_EQ(deck, expected);
        EXPECT_EQ(lrand48(), nextAfterExpected) << "the relocation drew a different count";
    }
}

TEST(AceRelocation, FirstTwoBuriedAcesBecomeTopsLaterOnesGoToTheStock) {
    for (long seed = 0; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<PokerData> deck = deckWithAcesAt({25, 27, 30});
        srand48(seed);
        relocateAces(deck);
        auto at = [&deck](int p) { return deck[p].rank == 1; };
        // Comparing two bools with != means exactly one of the places holds an ace.
        EXPECT_TRUE(at(33) != at(38)) << "first ace on pile 3 or 2";
        EXPECT_TRUE(at(26) != at(29)) << "second ace on pile 5 or 4";
        int inStock = 0;
        // The stock starts without an ace here, so the one counted can only be the third, moved
        // from position 30.
        for (int p = 0; p < 24; ++p) inStock += at(p);
        EXPECT_EQ(inStock, 1) << "third ace into the stock";
    }
}

// The generator is not reseeded before the replay, so a random draw inside tableFromDeal or
// dealCard would be likely to show up as a different table.
TEST(Deal, ReplayFromTheRecordDealsTheSameTable) {
    const TableState first = seededDeal(77);
    TableState again = tableFromDeal(first.dealRecord);
    dealCard(again);
    EXPECT_EQ(again, first);
}

TEST(Deal, CardsFlyOneAfterAnotherAndTopsTurnUpOnLanding) {
    srand48(5);
    TableState t = tableFromDeal(newDealRecord());
    const Outcome out = dealCard(t);
    ASSERT_EQ(out.motions.size(), 28u);
    EXPECT_EQ(out.sounds, std::vector<std::string_view>{SOUND_DEAL});
    const Motion& last = out.motions.back();  // pile 6's top, the 28th card
    EXPECT_EQ(last.pile, 6);
    EXPECT_EQ(last.index, 6);
    // 28 times the 0.05 flight time, so the cards leave one flight apart.
    EXPECT_FLOAT_EQ(last.delay, 1.4f);
    EXPECT_FLOAT_EQ(last.duration, 0.05f);
    EXPECT_EQ(flightEnd(t, last), engine::Vec2(661, 820));
    EXPECT_EQ(last.flip, Flip::OpenOnLanding);
    // The first row has one card for each of the seven piles, so motion 6 is the bottom card of
    // pile 6. It will be covered and therefore keeps its back up.
    const Motion& seventh = out.motions[6];  // pile 6's bottom card
    EXPECT_EQ(seventh.pile, 6);
    EXPECT_EQ(seventh.index, 0);
    EXPECT_EQ(seventh.flip, Flip::None);
    EXPECT_EQ(seventh.z, ZOrder::Index);
}

}  // namespace
}  // namespace rulestest
