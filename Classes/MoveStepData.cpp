// Points of a recorded step, by the kind of pile it went to.
#include "MoveStepData.h"

#include "table/TableFigures.h"

int MoveStepData::earnedScore() const {
    return table::pointsForMoveTo(toPile);
}
