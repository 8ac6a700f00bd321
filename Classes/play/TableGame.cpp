// The deal's steps, its clearing and laying out, and its clock; the store's figures follow.
#include "play/TableGame.h"

#include "table/TableDeal.h"
#include "table/TableFigures.h"
#include "tools/uiData.h"

table::PlayRules TableGame::playRules() {
    return {uiData::C_OnOff[uiData::DRAW_THREE] ? table::DrawMode::Three : table::DrawMode::One,
            uiData::C_OnOff[uiData::LIMITED_PASSES] ? table::PassLimit::On : table::PassLimit::Off};
}

// The win dialog and the name entry read the figures from the store.
void TableGame::mirrorFigures() const {
    uiData::curScore = tableState.score;
    uiData::curMoveStep = tableState.steps;
}

table::Outcome TableGame::apply(const table::Step& step) {
    table::Outcome out = table::apply(tableState, step, playRules());
    if (out.accepted) {
        ++tableVersion;
        mirrorFigures();
    }
    return out;
}

void TableGame::clear() {
    const std::vector<PokerData> record = tableState.dealRecord;
    tableState = table::TableState{};
    tableState.dealRecord = record;
    ++tableVersion;
    mirrorFigures();
    uiData::curTimeInGame = 0;
}

void TableGame::lay(table::TableState t) {
    tableState = std::move(t);
    mirrorFigures();
}

table::Outcome TableGame::dealCard() {
    return table::dealCard(tableState);
}

bool TableGame::tick(float seconds) {
    if (!table::clockRuns(tableState)) return false;
    uiData::curTimeInGame += seconds;
    return true;
}
