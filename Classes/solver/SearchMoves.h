// The moves the search tries from a position, best first: the game's own legal moves, with the
// stock folded into the waste cards it can bring up, and the moves that can never help left out.
#pragma once

#include <vector>

#include "solver/Pruning.h"
#include "solver/SearchState.h"

namespace solver {

// What the next move must do after a move that is worth making only for what it lets follow.
// Any line that wins can be put in an order where such a move comes right before the first move
// that needs it, or dropped when none does (it turns no card), so the search tries no other
// (docs/solver.md).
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

// Draw one without a pass limit: every card of the stock and waste is in reach at every moment.
inline bool stockIsFree(table::PlayRules rules) {
    return rules.draw == table::DrawMode::One && rules.passes == table::PassLimit::Off;
}

// The duty a move leaves behind (none with the prunings off).
inline Duty dutyAfter(const SearchMove& move, table::PlayRules rules, Pruning pruning) {
    using Kind = Duty::Kind;
    using table::isFoundation, table::isTableau;
    if (pruning == Pruning::Off || !isTableau(move.toPile)) return {};
    if (isFoundation(move.fromPile)) return {Kind::CoverOrNextDown, move.toPile, move.fromPile};
    if (move.fromPile == table::WASTE && stockIsFree(rules)) return {Kind::Cover, move.toPile, -1};
    if (isTableau(move.fromPile) && move.emptiesPile) return {Kind::Fill, move.fromPile, -1};
    return {};
}

// The key of the position under a duty: it offers fewer moves than the same position free of
// it, so the two are met apart. No duty: `key`, the position's own (SearchState::key).
uint64_t keyWithDuty(uint64_t key, const SearchState& s, Duty duty);

// Appends the moves of the position to `out`, best first. Under a duty, only the moves that
// meet it. Else, when a safe card can go up, that one move alone. Otherwise every legal move but
// those that can never help: a king from the bottom of its pile to an empty pile; a king to any
// empty pile but the first; a run moved off a face-up card onto that card's twin (same rank and
// colour) unless the card it leaves on top can then go up; a foundation card brought down that
// is safe to go straight back, or that nothing could cover and whose next card could not come
// down; a card of a free stock that nothing could cover. With the prunings off, every legal move
// (of the empty piles still only the first: they are alike). `reach` keeps the stock's splits.
void searchMoves(const SearchState& s, Duty duty, Pruning pruning, ReachedTops& reach,
                 std::vector<SearchMove>& out);

}  // namespace solver
