// Could this table have come from play? The checks a table read from outside the process
// (a resumed game) must pass before anything is built on it.
#pragma once

#include <string>

#include "table/TableState.h"

namespace table {

// Why the table could not have been reached by dealing and playing under `rules`, or "" when
// it could: the 52 cards once each (in the piles and in the deal record), tableau piles with
// their face-down cards under a face-up run that steps down in alternating colours, foundations
// built up by suit from the ace, no more cards in the stock and waste than the deal leaves
// there, an open waste, figures and counters within what play gives
// (and within +-MOST_FIGURE), an untouched deal before the first step, an undo history in
// which every record, taken back from the latest, is accepted and played forward again gives
// the same piles and record, and undone steps that, played again from the latest undone, are
// taken as the very steps undone.
// Stock cards may be open: auto-collect turns them up as it searches.
std::string brokenRule(const TableState& t, PlayRules rules);

// The same checks, as far as a table without its deal record and history allows (one typed
// in): the 52 cards once each, the piles and figures as above, no more face-down cards in a
// tableau pile than the deal puts there and no more in the stock and waste.
std::string brokenPosition(const TableState& t, PlayRules rules);

}  // namespace table
