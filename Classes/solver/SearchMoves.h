// The moves the search tries from a position, best first: the game's own legal moves, with the
// stock folded into the waste cards it can bring up, and the moves that can never help left out.
#pragma once

#include <vector>

#include "solver/Pruning.h"
#include "solver/StockReach.h"
#include "table/TableState.h"

namespace solver {

// Presses of the stock button to bring a card to the top of the waste (only when `fromPile` is
// the waste), then the player's move of the top `count` cards of `fromPile` to `toPile`.
struct SearchMove {
    int fromPile = 0;
    int toPile = 0;
    int count = 0;
    WasteTop waste;            // with fromPile the waste: where the stock button stops first
    int priority = 0;          // higher is tried first
    bool emptiesPile = false;  // a run from the bottom of a tableau pile, turning nothing
};

// What the next move must do after a move that is worth making only for what it lets follow.
// Any line that wins can be put in an order where such a move comes right before the first move
// that needs it, or dropped when none does (it turns no card), so the search tries no other.
struct Duty {
    enum class Kind {
        None,
        // A card from a free stock (draw one, no pass limit) was put on `pile`: cover it. It
        // could have come down just as well later, when something needed it.
        Cover,
        // A card came down from `foundation` onto `pile`: cover it, or bring the card under it
        // down too, or first make a move that leaves a duty of its own (it may be making a
        // place for the card under it: a card from a free stock, another foundation card down).
        CoverOrNextDown,
        // A run left `pile` empty, turning nothing: put a king there.
        Fill,
    };
    Kind kind = Kind::None;
    int pile = -1;
    int foundation = -1;

    bool operator==(const Duty&) const = default;
};

// The duty a move leaves behind (none with the prunings off).
Duty dutyAfter(const SearchMove& move, table::PlayRules rules, Pruning pruning);

// Under a duty, only the moves that meet it. Else, when a safe card can go up, that one move
// alone. Otherwise every legal move but those that can never help: a king from the bottom of
// its pile to an empty pile; a king to any empty pile but the first; a run moved off a face-up
// card onto that card's twin (same rank and colour) unless the card it leaves on top can then
// go up; a foundation card brought down that is safe to go straight back. With the prunings
// off, every legal move (of the empty piles still only the first: they are alike). `reach` is
// scratch space for the stock.
void searchMoves(const table::TableState& t, table::PlayRules rules, Duty duty, Pruning pruning,
                 std::vector<WasteTop>& reach, std::vector<SearchMove>& out);

// Plays the move on the table: the stock laid out at its split, then the move through `apply`.
// False when the game refuses it.
bool playSearchMove(table::TableState& t, const SearchMove& move, table::PlayRules rules);

}  // namespace solver
