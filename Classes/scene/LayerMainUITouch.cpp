// The player's hand: which cards a touch lifts, dragging them as a 50-pixel fan, and where a
// drop or a tap sends them; refused moves slide back or shake.
#include <cmath>

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/event/Touch.h"
#include "scene/LayerMainUI.h"
#include "shell/MusicHelper.h"
#include "shell/Shake.h"
#include "shell/uiToolsEffects.h"
#include "table/TableHitTest.h"
#include "table/TableRules.h"

namespace {

constexpr float SHAKE_X = 16, SHAKE_Y = 6;
constexpr const char* SOUND_SHAKE = "music/shake.ogg";

}  // namespace

bool LayerMainUI::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (game.table().isGameOver || isMoveAniRunning || isInTouchMove || !checkTouchBegan(touch)) {
        return true;
    }
    isDragged = false;
    isInTouchMove = true;
    touchBeginPos = touch->getLocation();
    showTouchSelectEffect(pickedPokers[0], static_cast<int>(pickedPokers.size()));
    return true;
}

bool LayerMainUI::checkTouchBegan(engine::Touch* touch) {
    pickedPokers.clear();
    const auto positionOf = [this](int pile, int index) {
        return pokerPiles[pile][index]->getPosition();
    };
    const std::optional<table::Pick> pick =
        table::findPick(game.table(), touch->getLocation(), positionOf);
    if (!pick) return false;
    pickFromPile = pick->fromPile;
    const std::vector<ObjPoker*>& pile = pokerPiles[pick->fromPile];
    // A card picked on its way home is taken from its resting place.
    for (auto it = pile.end() - pick->count; it != pile.end(); ++it) {
        placeAtRest(*it);
        (*it)->setLocalZOrder((*it)->getLocalZOrder() + table::RAISED_Z);
        pickedPokers.push_back(*it);
    }
    return true;
}

// The highlight, drawn for one card, stretched down over the whole fanned run: the picked
// cards, which lie at rest, bottom one first.
void LayerMainUI::showTouchSelectEffect(ObjPoker* card, int count) {
    selectEffectNode->setVisible(true);
    uiTools::moveNodeToNodeChild(selectEffectNode, card, 1);
    const ObjPoker* top =
        static_cast<int>(pickedPokers.size()) == count ? pickedPokers.back() : card;
    const float h = card->getPositionY() - top->getPositionY() + table::CARD_HEIGHT;
    selectEffectNode->setPositionY((table::CARD_HEIGHT - h) / 2);
    selectEffectNode->setScaleY(h / table::CARD_HEIGHT);
}

void LayerMainUI::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!isInTouchMove) return;
    // Whole pixels only: a touch that moves less than one pixel stays a tap.
    const float dx = std::trunc(touch->getLocation().x - touchBeginPos.x);
    const float dy = std::trunc(touch->getLocation().y - touchBeginPos.y);
    if (dx == 0 && dy == 0) return;
    isDragged = true;
    for (ObjPoker* card : pickedPokers)
        card->setPosition(restOf(card).position + engine::Vec2(dx, dy));
}

void LayerMainUI::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!isInTouchMove) {
        modifyDownUI();
        return;
    }
    isInTouchMove = false;
    selectEffectNode->setVisible(false);
    if (isDragged) {
        checkCanMove() ? movePokers() : touchMoveBack();
    } else {
        checkCanAutoMove() ? movePokers() : touchPokerShake();
    }
}

// The pick stays open; the next touch's movement drags it on from where it began.
void LayerMainUI::onTouchCancelled(engine::Touch*, engine::Event*) {}

bool LayerMainUI::checkCanMove() {
    const table::Pick pick{pickFromPile, static_cast<int>(pickedPokers.size())};
    const auto positionOf = [this](int pile, int index) {
        return pokerPiles[pile][index]->getPosition();
    };
    const int to = table::dropDestination(game.table(), pick, pickedPokers[0]->getPosition(),
                                          LIST_XY, positionOf);
    if (to < 0) return false;
    moveToPile = to;
    return true;
}

bool LayerMainUI::checkCanAutoMove() {
    const int to =
        table::tapDestination(game.table(), {pickFromPile, static_cast<int>(pickedPokers.size())});
    if (to < 0) return false;
    moveToPile = to;
    return true;
}

void LayerMainUI::movePokers() {
    const int count = static_cast<int>(pickedPokers.size());
    pickedPokers.clear();
    applyStep(table::Step::move(pickFromPile, moveToPile, count));
}

void LayerMainUI::touchMoveBack() {
    isMoveAniRunning = true;
    MusicHelper::shared()->playEffect(std::string(table::SOUND_MOVE));
    for (ObjPoker* card : pickedPokers) {
        flyCard(card, engine::MoveTo::create(table::MOVE_TIME, restOf(card).position),
                table::OnLanding::RecoverZorder);
    }
    pickedPokers.clear();
}

void LayerMainUI::touchPokerShake() {
    isMoveAniRunning = true;
    MusicHelper::shared()->playEffect(SOUND_SHAKE);
    for (ObjPoker* card : pickedPokers) {
        flyCard(card, Shake::create(table::SHAKE_TIME, SHAKE_X, SHAKE_Y),
                table::OnLanding::RecoverZorder);
    }
    pickedPokers.clear();
}

// The first card to land frees the table for the next pick.
void LayerMainUI::moveBackEndRecoverZorder(engine::Node* card) {
    isMoveAniRunning = false;
    if (auto* poker = dynamic_cast<ObjPoker*>(card)) poker->setLocalZOrder(restOf(poker).z);
}
