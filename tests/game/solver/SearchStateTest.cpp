// The search's own position plays as the table value does: every move the search offers, made in
// place, is a move the game accepts and leaves the position (and key) that the game's own steps
// give, and its undo brings back the position it was made on.
#include <random>

#include "../table/RandomPlay.h"
#include "SolverFixture.h"
#include "solver/SearchMoves.h"

namespace solvertest {
namespace {

// The game's steps for a search move: the stock button pressed, then the move.
bool playThroughTheGame(TableState& t, const SearchMove& m, PlayRules rules) {
    for (int i = 0; m.fromPile == WASTE && i < m.waste.presses; ++i) {
        if (!apply(t, Step::stock(), rules).accepted) return false;
    }
    return apply(t, Step::move(m.fromPile, m.toPile, m.count), rules).accepted;
}

std::string piles(const SearchState& s) {
    std::string text;
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const SearchState::Pile& pile = s.pile(p);
        for (int i = 0; i < pile.size; ++i) {
            text += cardText({pokerOf(pile.cards[i]), i >= pile.hidden}) + " ";
        }
        text += "| ";
    }
    for (int suit = 0; suit < SUIT_COUNT; ++suit) text += std::to_string(s.height(suit)) + " ";
    for (int i = 0; i < s.stockAt().cards; ++i) text += cardText({pokerOf(s.stockCard(i)), true});
    return text + " split " + std::to_string(s.stockAt().wasteSize);
}

TEST(SearchState, EveryMoveMadeInPlaceIsTheGamesAndItsUndoTakesItBack) {
    ReachedTops reach;
    std::vector<SearchMove> moves;
    for (const PlayRules rules : ALL_RULES) {
        std::mt19937 rng(5);
        for (long seed = 1; seed <= 30; ++seed) {
            TableState t = seededDeal(seed);
            SearchState s(t, rules);
            for (int step = 0; step < 150; ++step) {
                moves.clear();
                searchMoves(s, {}, Pruning::Off, reach, moves);
                if (moves.empty()) break;
                const std::string before = piles(s);
                const uint64_t key = s.key();
                for (const SearchMove& m : moves) {
                    TableState next = t;
                    ASSERT_TRUE(playThroughTheGame(next, m, rules)) << printTable(t);
                    const SearchState::Undo undo = s.play(m);
                    const SearchState fresh(next, rules);
                    EXPECT_EQ(piles(s), piles(fresh)) << printTable(next);
                    EXPECT_EQ(s.key(), fresh.key()) << printTable(next);
                    EXPECT_EQ(s.hiddenCards(), fresh.hiddenCards());
                    s.undo(m, undo);
                    EXPECT_EQ(piles(s), before);
                    EXPECT_EQ(s.key(), key);
                }
                const SearchMove& m =
                    moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)];
                playThroughTheGame(t, m, rules);
                s.play(m);
            }
        }
    }
}

}  // namespace
}  // namespace solvertest
