// Printing and playing the steps of a line.
#include "solver/LineStep.h"

#include "table/TableStep.h"

namespace solver {

using namespace table;

namespace {

// Each tick carries one card up or turns stock cards over; a deal has 52 cards.
constexpr int MAX_COLLECT_TICKS = 2 * DECK_SIZE;

bool collectAll(TableState& t, PlayRules rules) {
    for (int tick = 0; tick < MAX_COLLECT_TICKS && !everyCardUp(t); ++tick) {
        if (!apply(t, Step::collect(), rules).accepted) return false;
    }
    return everyCardUp(t);
}

}  // namespace

bool everyCardUp(const TableState& t) {
    for (int p = 0; p < PILE_COUNT; ++p) {
        if (!isFoundation(p) && !t.piles[p].empty()) return false;
    }
    return true;
}

std::string notation(const LineStep& step) {
    switch (step.kind) {
        case LineStep::Kind::Draw:
            return "draw";
        case LineStep::Kind::Recycle:
            return "recycle";
        case LineStep::Kind::Collect:
            return "collect";
        case LineStep::Kind::Move:
            break;
    }
    return "move " + std::to_string(step.fromPile) + " " + std::to_string(step.toPile) + " " +
           std::to_string(step.count);
}

bool playLine(TableState& t, const std::vector<LineStep>& line, PlayRules rules) {
    for (const LineStep& step : line) {
        switch (step.kind) {
            case LineStep::Kind::Draw:
            case LineStep::Kind::Recycle:
                if (t.piles[STOCK].empty() != (step.kind == LineStep::Kind::Recycle)) return false;
                if (!apply(t, Step::stock(), rules).accepted) return false;
                break;
            case LineStep::Kind::Move:
                if (!apply(t, Step::move(step.fromPile, step.toPile, step.count), rules).accepted) {
                    return false;
                }
                break;
            case LineStep::Kind::Collect:
                if (!collectAll(t, rules)) return false;
                break;
        }
    }
    return everyCardUp(t);
}

}  // namespace solver
