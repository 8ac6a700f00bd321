// Which cards a touch picks and where a dragged pick lands, from the layout and the card
// centres the caller reports; the rules never read node positions themselves.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Types.h"
#include "table/TableLayout.h"
#include "table/TableRules.h"

namespace table {

// The current centre of the card at `index` of `pile`.
using PositionOf = std::function<engine::Vec2(int pile, int index)>;

// The pick under a touch: the face-up tableau cards top first (the card drawn in front wins
// where fans overlap) with every card above the hit, then the top cards of the foundations and
// the waste. Nothing when the touch hits none of them.
std::optional<Pick> findPick(const TableState& t, engine::Vec2 touch, const PositionOf& positionOf);

// The pile a dragged pick lands on, its bottom card centred at `bottomAt`: the first accepting
// tableau pile whose top card (or empty slot) the bottom card overlaps, then, for a single card,
// the first such foundation. Lower pile numbers win when the drop overlaps two. -1 when none.
int dropDestination(const TableState& t, Pick pick, engine::Vec2 bottomAt, const PileSpots& listXY,
                    const PositionOf& positionOf);

}  // namespace table
