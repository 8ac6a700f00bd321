// The layouts by shape and hand, card rectangles and the edge-inclusive tests on them.
#include "table/TableLayout.h"

namespace table {

Orientation orientationOf(engine::Size screen) {
    return screen.width > screen.height ? Orientation::Landscape : Orientation::Portrait;
}

const PileSpots& pileSpots(Orientation orientation, Hand hand) {
    if (orientation == Orientation::Landscape)
        return hand == Hand::Left ? LIST_XY_LANDSCAPE_LEFT : LIST_XY_LANDSCAPE_RIGHT;
    return hand == Hand::Left ? LIST_XY_LEFT : LIST_XY_RIGHT;
}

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
