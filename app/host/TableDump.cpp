// The dump's "table" object: every pile's cards with their node positions, and the figures.
#include "host/TableDump.h"

#include "engine/core/Scene.h"
#include "scene/LayerMainUI.h"
#include "scene/ObjPoker.h"
#include "tools/WinnableDeals.h"
#include "tools/uiData.h"

namespace {

nlohmann::json pileJson(const LayerMainUI& layer, const table::Pile& pile) {
    nlohmann::json cards = nlohmann::json::array();
    for (const table::TableCard& c : pile) {
        nlohmann::json card = {{"rank", c.card.rank}, {"suit", c.card.suit}, {"open", c.isOpen}};
        if (const ObjPoker* node = layer.nodeOf(c.card)) {
            card["x"] = node->getPositionX();
            card["y"] = node->getPositionY();
        }
        cards.push_back(card);
    }
    return cards;
}

}  // namespace

nlohmann::json tableDump(engine::Scene* scene) {
    LayerMainUI* layer = LayerMainUI::inScene(scene);
    if (!layer) return nullptr;
    const table::TableState& t = layer->getTable();
    nlohmann::json piles = nlohmann::json::array();
    for (const table::Pile& pile : t.piles) piles.push_back(pileJson(*layer, pile));
    nlohmann::json deal = nlohmann::json::array();
    for (const PokerData& card : t.dealRecord) deal.push_back({card.rank, card.suit});
    return {
        {"piles", piles},
        {"gameModeID", LayerMainUI::gameModeID},
        {"score", t.score},
        {"time", static_cast<int>(uiData::curTimeInGame)},
        {"steps", t.steps},
        {"drawsLeft", t.drawsLeft},
        {"passesLeft", t.passesLeft},
        {"isGameOver", t.isGameOver},
        {"isAutoCollecting", layer->getIsAutoCollecting()},
        {"autoCollectVisible", layer->isAutoCollectShown()},
        {"undoEnabled", layer->isUndoEnabled()},
        {"moveSteps", t.moveSteps.size()},
        {"hintMoves", layer->getHintMoveCount()},
        {"dealRecord", deal},
        {"resumed", layer->isResumed()},
        {"winnableDealsOnly", WinnableDeals::get().only},
        {"skippedDeals", layer->getSkippedDeals()},
        {"layout",
         layer->getOrientation() == table::Orientation::Landscape ? "landscape" : "portrait"},
    };
}
