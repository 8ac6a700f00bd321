// Turns what a step of the rules asks to be seen into actions on the card nodes; the deal
// itself has already changed when these start, and every card goes to its resting place.
#include <algorithm>

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "scene/LayerMainUI.h"
#include "shell/MusicHelper.h"
#include "table/RestingPlace.h"
#include "tools/uiData.h"

namespace {

// Every flight of a card carries FLIGHT_TAG + its landing, so that a flight cut short by the
// card's next motion can still do what its landing does (free the table, re-fan the waste).
constexpr int FLIGHT_TAG = 7001;
constexpr table::OnLanding LANDINGS[] = {table::OnLanding::Nothing, table::OnLanding::RecoverZorder,
                                         table::OnLanding::RefanWaste};

int flightTag(table::OnLanding landing) {
    return FLIGHT_TAG + static_cast<int>(landing);
}

}  // namespace

table::Outcome LayerMainUI::applyStep(const table::Step& step) {
    const TableGame::Shown shown = game.apply(step);
    showHand(shown);
    return shown.outcome;
}

void LayerMainUI::showHand(const TableGame::Shown& shown) {
    // The highlight goes with the hand.
    if (!game.hand()) selectEffectNode->setVisible(false);
    if (shown.letGo) showLetGo(*shown.letGo);
    if (shown.lifted) liftPick();
    if (shown.outcome.accepted) syncPiles();
    showOutcome(shown.outcome);
}

bool LayerMainUI::isHeld(const ObjPoker* card) const {
    const std::vector<ObjPoker*> held = pickedPokers();
    return std::find(held.begin(), held.end(), card) != held.end();
}

table::RestingPlace LayerMainUI::restOf(const ObjPoker* card) const {
    return table::restingPlace(game.table(), LIST_XY, card->getData());
}

void LayerMainUI::placeAtRest(ObjPoker* card) {
    cutFlights(card);
    const table::RestingPlace rest = restOf(card);
    card->setPosition(rest.position);
    card->setLocalZOrder(rest.z);
}

void LayerMainUI::cutFlights(ObjPoker* card) {
    bool cut = true;
    // A landing done here may start new flights on the card (a re-fanned waste): cut those too.
    while (cut) {
        cut = false;
        for (table::OnLanding landing : LANDINGS) {
            if (!card->getActionByTag(flightTag(landing))) continue;
            card->stopActionByTag(flightTag(landing));
            landCard(card, landing);
            cut = true;
        }
    }
}

void LayerMainUI::flyCard(ObjPoker* card, engine::FiniteTimeAction* motion,
                          table::OnLanding landing, float delay) {
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(engine::DelayTime::create(delay));
    steps.push_back(motion);
    steps.push_back(engine::CallFuncN::create(
        [this, landing](engine::Node* n) { landCard(static_cast<ObjPoker*>(n), landing); }));
    engine::Action* flight = engine::Sequence::createWithVector(steps);
    flight->setTag(flightTag(landing));
    card->runAction(flight);
}

// A landed card takes the drawing order and the face it rests with, whatever it flew with.
void LayerMainUI::landCard(ObjPoker* card, table::OnLanding landing) {
    switch (landing) {
        case table::OnLanding::Nothing:
            break;
        case table::OnLanding::RecoverZorder:
            moveBackEndRecoverZorder(card);
            break;
        case table::OnLanding::RefanWaste:
            undoMoveBackEnd(card);
            break;
    }
    const table::RestingPlace rest = restOf(card);
    card->setLocalZOrder(rest.z);
    if (card->isOpen != rest.open) rest.open ? card->openCard() : card->closeCard();
}

void LayerMainUI::showOutcome(const table::Outcome& out) {
    for (std::string_view sound : out.sounds) MusicHelper::shared()->playEffect(std::string(sound));
    for (const table::Motion& m : out.motions) showMotion(m);
    if (out.landingEffectPile >= 0) addEffectAEffect(table::spot(LIST_XY, out.landingEffectPile));
    if (out.stockButtonChanged) updateOpenCardBt();
    if (out.showAutoCollect) {
        autoCollectButton->setVisible(true);
        applyAutoCollectSetting();
    }
    if (out.stopCollecting) {
        setAutoCollecting(false);
        autoCollectButton->setVisible(false);
    }
    if (out.startFinish) addXiPaiAni();
}

void LayerMainUI::showMotion(const table::Motion& m) {
    ObjPoker* node = nodeOf(m.card);
    if (!node) return;
    // Only the hand moves the cards it holds; they go to rest when it lets go.
    if (isHeld(node)) return;
    // The card's earlier flight aimed at where it rested then; this one knows better.
    if (m.moves) cutFlights(node);
    const table::RestingPlace rest = restOf(node);
    switch (m.z) {
        case table::ZOrder::Keep:
            break;
        case table::ZOrder::Index:
            node->setLocalZOrder(rest.z);
            break;
        case table::ZOrder::Raised:
            node->setLocalZOrder(rest.z + table::RAISED_Z);
            break;
    }
    if (m.flip == table::Flip::Open) node->openCard();
    if (m.flip == table::Flip::Close) node->closeCard();
    if (!m.moves) return;
    if (m.duration <= 0 && m.delay <= 0) {
        node->setPosition(rest.position);
        return;
    }
    flyCard(node, engine::MoveTo::create(m.duration, rest.position), m.landing, m.delay);
}
