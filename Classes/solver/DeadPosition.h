// A position no play can win, told without searching: some card can never go up, because what
// it waits for waits, through other cards, for it (docs/solver.md).
#pragma once

#include "solver/SearchState.h"

namespace solver {

// Works out, from the tableau as it lies, every card that some play could ever uncover, free
// from the card below it, or put up, each counted possible as soon as one way to it is (the
// cards of the stock and waste, and those of the foundations, count as in reach at any time, and
// a king as having an empty pile once some pile could be emptied). True when a card of the
// position is left that cannot go up: then no line wins.
bool isDead(const SearchState& s);

}  // namespace solver
