// The rules of the table on the value alone: what may be picked, where a pick may go, where a
// tap sends it, when the tableau is all open, when the deal is won, what the stock button shows.
#pragma once

#include "table/TableState.h"

namespace table {

// The cards one touch lifts: the top `count` cards of `fromPile`.
struct Pick {
    int fromPile = 0;
    int count = 0;

    bool operator==(const Pick&) const = default;
};

// A face-up run off the top of a tableau pile, or the single top card of a foundation or the
// waste. Face-down cards and the stock are never picked.
bool isValidPick(const TableState& t, Pick pick);

// May a pick whose bottom card is `bottom` be placed on pile `to`: a king on an empty tableau
// pile, else one rank lower and the other colour; one card only on a foundation, an ace on an
// empty one, else one rank higher and the same suit. Never the waste or the stock.
bool acceptsPick(const TableState& t, int to, PokerData bottom, int count);

// Where a tap sends a valid pick: a single card to the first foundation that accepts it, else
// the lowest-numbered tableau pile that accepts the pick; -1 when none does.
int tapDestination(const TableState& t, Pick pick);

// No face-down card is left in the tableau (empty piles count as open; stock and waste don't
// matter): the auto-collect button may be shown.
bool checkAllPokerIsOpen(const TableState& t);

// Each foundation holds 13 cards.
bool checkGameWin(const TableState& t);

// The stock button's image for the counters and the switches in force.
const char* stockButtonImage(const TableState& t, PlayRules rules);

}  // namespace table
