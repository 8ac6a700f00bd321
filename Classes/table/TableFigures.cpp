// Points of a move, the bounds of the figures, and the running of a deal's clock.
#include "table/TableFigures.h"

#include <algorithm>

namespace table {

int pointsForMoveTo(int pile) {
    if (isFoundation(pile)) return FOUNDATION_POINTS;
    if (isTableau(pile)) return TABLEAU_POINTS;
    return 0;
}

int movedFigure(int figure, int by) {
    const long long moved = static_cast<long long>(figure) + by;
    return static_cast<int>(std::clamp<long long>(moved, -MOST_FIGURE, MOST_FIGURE));
}

bool clockRuns(const TableState& t) {
    return t.steps > 0 && !t.isGameOver;
}

}  // namespace table
