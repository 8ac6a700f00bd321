// Card rectangles and the edge-inclusive tests on them.
#include "table/TableLayout.h"

namespace table {

engine::Rect cardRect(engine::Vec2 centre) {
    return {centre.x - CARD_WIDTH / 2, centre.y - CARD_HEIGHT / 2, CARD_WIDTH, CARD_HEIGHT};
}

bool checkColl(engine::Vec2 a, engine::Vec2 b) {
    return cardRect(a).intersectsRect(cardRect(b));
}

bool checkTouchIn(engine::Vec2 centre, engine::Vec2 touch) {
    return cardRect(centre).containsPoint(touch);
}

}  // namespace table
