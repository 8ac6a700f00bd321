// The player's hand: which cards a touch lifts, dragging them as a 50-pixel fan, and where a
// drop or a tap sends them; refused moves slide back or shake.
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

}  // namespace

// Always claims the touch: one that picks nothing slides the bar when it ends.
bool LayerMainUI::onTouchBegan(engine::Touch* touch, engine::Event*) {
    checkTouchBegan(touch);
    return true;
}

bool LayerMainUI::checkTouchBegan(engine::Touch* touch) {
    const std::optional<table::Pick> under =
        table::findPick(game.table(), touch->getLocation(), shownAt());
    if (!under) return false;
    const int index = static_cast<int>(pokerPiles[under->fromPile].size()) - under->count;
    const std::optional<table::Pick> pick =
        game.press(under->fromPile, index, TableGame::HandFrom::Touch, touch->getLocation());
    if (pick) liftPick();
    return pick.has_value();
}

std::vector<ObjPoker*> LayerMainUI::pickedPokers() const {
    if (!game.hand()) return {};
    const table::Pick pick = game.hand()->pick;
    const std::vector<ObjPoker*>& pile = pokerPiles[pick.fromPile];
    return {pile.end() - pick.count, pile.end()};
}

engine::Vec2 LayerMainUI::pickStartPos() const {
    const std::vector<ObjPoker*> picked = pickedPokers();
    return picked.empty() ? engine::Vec2{} : restOf(picked.front()).position;
}

// A card picked on its way home is taken from its resting place, raised over the rest.
void LayerMainUI::liftPick() {
    const std::vector<ObjPoker*> picked = pickedPokers();
    for (ObjPoker* card : picked) {
        placeAtRest(card);
        card->setLocalZOrder(card->getLocalZOrder() + table::RAISED_Z);
    }
    showTouchSelectEffect(picked.front(), static_cast<int>(picked.size()));
}

table::PositionOf LayerMainUI::shownAt() const {
    return [this](int pile, int index) { return pokerPiles[pile][index]->getPosition(); };
}

// The highlight, drawn for one card, stretched down over the whole fanned run: the picked
// cards, which lie at rest, bottom one first.
void LayerMainUI::showTouchSelectEffect(ObjPoker* card, int count) {
    selectEffectNode->setVisible(true);
    uiTools::moveNodeToNodeChild(selectEffectNode, card, 1);
    const std::vector<ObjPoker*> picked = pickedPokers();
    const ObjPoker* top = static_cast<int>(picked.size()) == count ? picked.back() : card;
    const float h = card->getPositionY() - top->getPositionY() + table::CARD_HEIGHT;
    selectEffectNode->setPositionY((table::CARD_HEIGHT - h) / 2);
    selectEffectNode->setScaleY(h / table::CARD_HEIGHT);
}

void LayerMainUI::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const std::optional<engine::Vec2> offset = game.dragTo(touch->getLocation());
    if (!offset) return;
    for (ObjPoker* card : pickedPokers()) card->setPosition(restOf(card).position + *offset);
}

void LayerMainUI::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!isInTouchMove()) {
        modifyDownUI();
        return;
    }
    showHand(game.drop(shownAt()));
}

// The pick stays open; the next touch's movement drags it on from where it began.
void LayerMainUI::onTouchCancelled(engine::Touch*, engine::Event*) {}

std::optional<int> LayerMainUI::checkCanMove() const {
    return game.dropTarget(shownAt());
}

std::optional<int> LayerMainUI::checkCanAutoMove() const {
    return game.tapTarget();
}

void LayerMainUI::movePokers(int moveToPile) {
    showHand(game.moveHand(moveToPile));
}

void LayerMainUI::touchMoveBack() {
    showHand(game.letGo(TableGame::LetGo::SlideBack));
}

void LayerMainUI::touchPokerShake() {
    showHand(game.letGo(TableGame::LetGo::Shake));
}

// Cards the hand let go of without a move, home again: at once, sliding, or shaken in place.
void LayerMainUI::showLetGo(const TableGame::Shown::Released& letGo) {
    const std::vector<ObjPoker*>& pile = pokerPiles[letGo.pick.fromPile];
    for (auto it = pile.end() - letGo.pick.count; it != pile.end(); ++it) {
        ObjPoker* card = *it;
        switch (letGo.how) {
            case TableGame::LetGo::PutBack:
                placeAtRest(card);
                break;
            case TableGame::LetGo::SlideBack:
                flyCard(card, engine::MoveTo::create(table::MOVE_TIME, restOf(card).position),
                        table::OnLanding::RecoverZorder);
                break;
            case TableGame::LetGo::Shake:
                flyCard(card, Shake::create(table::SHAKE_TIME, SHAKE_X, SHAKE_Y),
                        table::OnLanding::RecoverZorder);
                break;
        }
    }
}

// The first card to land frees the table for the next pick.
void LayerMainUI::moveBackEndRecoverZorder(engine::Node* card) {
    game.landed();
    if (auto* poker = dynamic_cast<ObjPoker*>(card)) poker->setLocalZOrder(restOf(poker).z);
}
