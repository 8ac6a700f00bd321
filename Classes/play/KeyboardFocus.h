// The keyboard's focus on the table: which card of which pile the ring is on, and where the
// arrows and Tab take it. Rows and columns come from the layout, so the left-handed table
// steers the same way it looks.
#pragma once

#include "engine/core/Types.h"
#include "table/TableLayout.h"
#include "table/TableState.h"

namespace table {

struct Focus {
    int pile = 0;
    // The focused card: any face-up card of a tableau pile, else the top card; -1 on an empty
    // pile.
    int index = -1;
    bool operator==(const Focus&) const = default;
};

enum class FocusMove { Next, Previous, Left, Right, Up, Down };

// Where the ring starts: the top card of the first tableau pile.
Focus firstFocus(const TableState& t);
Focus moveFocus(const TableState& t, const PileSpots& layout, Focus from, FocusMove move);
// The same pile after the table changed: its top card, or the focused card while it is still a
// face-up card of that pile.
Focus settleFocus(const TableState& t, Focus f);
// The centre of the focused card as it rests, or the pile's spot when the pile is empty.
engine::Vec2 focusPosition(const TableState& t, const PileSpots& layout, Focus f);

}  // namespace table
