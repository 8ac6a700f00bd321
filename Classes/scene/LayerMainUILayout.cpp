// The table laid out again for a screen of the other shape: the layout's widgets moved, the
// pile positions of that shape, every card at rest at once.
#include <cstring>

#include "engine/layout/CSLoader.h"
#include "engine/layout/LayoutPlacement.h"
#include "scene/LayerMainUI.h"
#include "scene/NoticeStrip.h"

void LayerMainUI::onDesignSizeChanged(engine::Size from, engine::Size to) {
    LayerBase::onDesignSizeChanged(from, to);
    const table::Orientation shape = table::orientationOf(to);
    if (shape == orientation || !rootNode) return;
    orientation = shape;
    // Nothing stays in the player's hand across the turn; a flight in the air lands first.
    showHand(game.letGo(TableGame::LetGo::PutBack));
    // The widgets the table has taken onto itself (the bar, the effects) are found there.
    if (engine::Node* model = engine::CSLoader::createNode(layoutFile(shape))) {
        for (const engine::Node* part : model->getChildren()) {
            engine::Node* live = rootNode->getChildByName(part->getName());
            if (!live) live = getChildByName(part->getName());
            if (live) engine::placeLike(*live, *part);
        }
    }
    barShownAt = downPanel->getPosition();
    slideTurn = downButtons[SLIDE_BUTTON]->getRotation();
    placeBarAtRest();
    std::memcpy(LIST_XY, pileSpotsInUse(), sizeof LIST_XY);
    for (const auto& pile : pokerPiles) {
        for (ObjPoker* card : pile) placeAtRest(card);
    }
    // The show of a win goes on round the new screen.
    for (int i = 0; i < xiPaiTick && i < static_cast<int>(xiPaiPokers.size()); ++i) {
        xiPaiPokers[i]->stopAllActions();
        flyXiPai(xiPaiPokers[i]);
    }
    placePileWidgets(rootNode, LIST_XY);
    NoticeStrip::placeOn(this);
    showFocus();
}
