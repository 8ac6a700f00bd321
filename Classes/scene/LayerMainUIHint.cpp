// The hint: the rules find the candidates; face-up ghost copies of the first one's cards fly
// to where they would go and vanish. Nothing on the table changes; the solver is asked too.
#include "dialogs/LayerCantMove.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/layout/CSLoader.h"
#include "scene/LayerMainUI.h"
#include "table/RestingPlace.h"
#include "table/TableHint.h"

namespace {

constexpr float HINT_FLIGHT = 0.3f;
constexpr float HINT_LINGER = 0.1f;

}  // namespace

// Beside what the hint shows, the solver is asked whether the game can still be won.
void LayerMainUI::ShowHint() {
    if (getHintData()) {
        moveHint();
    } else {
        if (auto* dialog = LayerCantMove::create()) addChild(dialog, DIALOG_Z);
    }
    game.askSolver();
}

bool LayerMainUI::getHintData() {
    hintMoves = table::getHintData(game.table());
    return !hintMoves.empty();
}

void LayerMainUI::moveHint() {
    if (hintMoves.empty()) return;
    const HintMoveData hint = hintMoves.front();
    const auto& from = pokerPiles[hint.fromPile];
    const bool toStock = hint.toPile == table::STOCK;
    const std::vector<engine::Vec2> spots =
        table::landingSpots(game.table(), LIST_XY, hint.fromPile, hint.toPile, hint.count);
    const int first = static_cast<int>(from.size()) - static_cast<int>(spots.size());
    for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
        const ObjPoker* src = from[first + i];
        ObjPoker* ghost = ObjPoker::create(src->rank, src->suit);
        ghost->setHintOpenCard();
        ghost->setPosition(src->getPosition());
        addChild(ghost, table::RAISED_Z + i);
        ghost->runAction(engine::Sequence::create(engine::MoveTo::create(HINT_FLIGHT, spots[i]),
                                                  engine::DelayTime::create(HINT_LINGER),
                                                  engine::RemoveSelf::create()));
        if (i != 0) continue;
        // One highlight spans the fanned ghosts and flies and vanishes with them.
        if (engine::Node* eff = engine::CSLoader::createNode("Node_poker_eff.csb")) {
            const float h = toStock ? table::CARD_HEIGHT
                                    : spots.front().y - spots.back().y + table::CARD_HEIGHT;
            eff->setScaleY(h / table::CARD_HEIGHT);
            eff->setPositionY((table::CARD_HEIGHT - h) / 2);
            ghost->addChild(eff, table::RAISED_Z);
        }
    }
}
