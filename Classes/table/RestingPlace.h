// Where every card of the table rests once nothing moves: its position, drawing order and face,
// from the table value and the pile positions alone, whatever the history that led there.
#pragma once

#include <vector>

#include "engine/core/Types.h"
#include "table/PokerData.h"
#include "table/TableLayout.h"
#include "table/TableState.h"

namespace table {

struct RestingPlace {
    engine::Vec2 position;
    int z = 0;  // the card's index in its pile
    bool open = false;

    bool operator==(const RestingPlace&) const = default;
};

// Tableau cards from the pile position downwards, 20 apart below a face-down card and 50 below
// a face-up one, every step of the pile shortened alike (to whole pixels) when its top card
// would rest below LOWEST_CENTRE; foundation and stock cards on their position; the waste's
// top card on its position, the next two 30 and 60 to the left, the rest hidden under the
// third.
RestingPlace restingPlaceAt(const TableState& t, const PileSpots& layout, int pile, int index);

// The same for a card found by its identity; a card not on the table rests nowhere (all zero).
RestingPlace restingPlace(const TableState& t, const PileSpots& layout, PokerData card);

// Where the top `count` cards of pile `from` would rest, bottom one first, if they were laid
// face up on pile `to`: the landing spots the hint shows.
std::vector<engine::Vec2> landingSpots(const TableState& t, const PileSpots& layout, int from,
                                       int to, int count);

}  // namespace table
