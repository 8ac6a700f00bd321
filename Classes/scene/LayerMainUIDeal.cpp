// The table's deals: a new shuffled deal (or one proven winnable, when the settings ask), the
// same deal again, and clearing the table between.
#include <cassert>

#include "scene/LayerMainUI.h"
#include "shell/MusicHelper.h"
#include "table/TableDeal.h"
#include "tools/WinnableDeals.h"
#include "tools/uiData.h"

namespace {

int cardIndex(PokerData c) {
    return (c.rank - 1) * SUIT_COUNT + c.suit;
}

}  // namespace

// One node per card of the table, all on the stock position, drawn in pile order (for a fresh
// deal, the stock's order); the deal or placeNodesAsDealt then sends each to its place.
void LayerMainUI::addCardNodes(const table::TableState& t) {
    int m = 0;
    for (const table::Pile& pile : t.piles) {
        for (const table::TableCard& c : pile) {
            ObjPoker* node = ObjPoker::create(c.card.rank, c.card.suit);
            assert(node);
            assert(!cardNodes[cardIndex(c.card)] && "each card lies once on the table");
            node->setPosition(table::spot(LIST_XY, table::STOCK));
            addChild(node, m++);
            cardNodes[cardIndex(c.card)] = node;
        }
    }
}

void LayerMainUI::removeCardNodes() {
    for (ObjPoker*& node : cardNodes) {
        if (node) node->removeFromParent();
        node = nullptr;
    }
    for (auto& pile : pokerPiles) pile.clear();
}

void LayerMainUI::CreatePoker(DealFilter filter) {
    statisicNewData();
    game.newDeal(filter == DealFilter::WinnableIfAsked && WinnableDeals::get().only);
    dealOnTable();
}

// The cards of the stock the game has just laid, made and dealt.
void LayerMainUI::dealOnTable() {
    addCardNodes(game.table());
    syncPiles();
    DealCard();
}

void LayerMainUI::DealCard() {
    showOutcome(game.dealCard());
    syncPiles();
}

void LayerMainUI::ResetAllInitData() {
    // The highlight may sit on a card that is about to go.
    if (selectEffectNode && selectEffectNode->getParent() != this) {
        engine::RefPtr<engine::Node> keep(selectEffectNode);
        selectEffectNode->removeFromParentAndCleanup(false);
        addChild(selectEffectNode, 1);
        selectEffectNode->setVisible(false);
    }
    if (game.winToRecord()) recordWinOfTheShow();
    stopFinish();
    removeCardNodes();
    setAutoCollecting(false);
    if (autoCollectButton) autoCollectButton->setVisible(false);
    hintMoves.clear();
    game.clear();
    setUndoButtonEnabled(false);
}

void LayerMainUI::newGame(DealFilter filter) {
    gameModeID = ORDINARY_MODE;
    ResetAllInitData();
    updateOpenCardBt();
    CreatePoker(filter);
}

void LayerMainUI::replayGame() {
    ResetAllInitData();
    updateOpenCardBt();
    if (game.replay()) dealOnTable();
}

void LayerMainUI::replayHuoJuGame() {
    newGame();
    gameModeID = HUOJU_MODE;
}

void LayerMainUI::setTableForTests(const table::TableState& t) {
    layOutTable(t);
}

void LayerMainUI::layOutTable(const table::TableState& t) {
    ResetAllInitData();
    game.lay(t);
    addCardNodes(game.table());
    syncPiles();
    placeNodesAsDealt();
}

// Every card at rest, face up at once where the deal has it open.
void LayerMainUI::placeNodesAsDealt() {
    for (const auto& pile : pokerPiles) {
        for (ObjPoker* node : pile) {
            placeAtRest(node);
            if (restOf(node).open) node->setHintOpenCard();
        }
    }
}
