// Making a deal: the 52 cards in order, shuffled, buried aces moved up, then dealt from the end
// of the stock into the seven tableau piles; and the same deal again from its record.
#pragma once

#include <vector>

#include "table/TableStep.h"

namespace table {

// The cards the deal leaves in the stock: all but the 28 of the tableau.
constexpr int STOCK_AT_DEAL = DECK_SIZE - 28;

// Ace of suit 0, ace of suit 1, ..., king of suit 3.
std::vector<PokerData> orderedDeck();

// Three passes; in each, position n = 0..51 swaps with a random position c (when c != n).
void shuffleDeck(std::vector<PokerData>& deck);

// The buried tableau positions 25..50 (the seven face-up tops excluded) are searched upwards
// for aces: the first found goes to the top of pile 3 or 2, the second to pile 5 or 4, later
// ones into the stock. A card swapped into a searched position is not looked at again.
void relocateAces(std::vector<PokerData>& deck);

// The stock order of a new random deal: ordered, shuffled, aces relocated.
std::vector<PokerData> newDealRecord();

// A fresh table with the record's 52 cards face down in the stock, in record order.
TableState tableFromDeal(const std::vector<PokerData>& dealRecord);

// Deals 28 cards from the end of the stock, row by row: pile j gets j + 1 cards, the last face
// up. The piles change at once; card n (counted from 1) waits n x 0.05 s, flies for 0.05 s
// and, as a pile's top, turns up on landing.
Outcome dealCard(TableState& t);

}  // namespace table
