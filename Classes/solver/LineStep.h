// One step of a solver's line in the notation its answers print: "draw", "recycle",
// "move FROM TO COUNT" with the pile numbers of the table, and "collect" for the auto-collect
// button; and playing a line through the game's own steps.
#pragma once

#include <string>
#include <vector>

#include "table/TableState.h"

namespace solver {

struct LineStep {
    enum class Kind {
        Draw,     // the stock button while the stock has cards
        Recycle,  // the stock button on an empty stock: the waste turns back over
        Move,     // the player moves the top `count` cards of `fromPile` to `toPile`
        Collect,  // the auto-collect button: the table carries every card up by itself
    };
    Kind kind = Kind::Draw;
    int fromPile = 0;
    int toPile = 0;
    int count = 0;

    static LineStep move(int from, int to, int count) { return {Kind::Move, from, to, count}; }
    bool operator==(const LineStep&) const = default;
};

std::string notation(const LineStep& step);

// Every card of the position lies on the foundations: the deal is won, also for a position of
// fewer than 52 cards.
bool everyCardUp(const table::TableState& t);

// Plays the line on the table through `apply`, the collect as auto-collect ticks until nothing
// more goes up. True when every step is accepted as written (a draw finds cards in the stock,
// a recycle an empty stock) and every card is up at the end.
bool playLine(table::TableState& t, const std::vector<LineStep>& line, table::PlayRules rules);

}  // namespace solver
