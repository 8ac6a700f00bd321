// The running figures (clock, labels, the undo button's first enabling), the statistics a new
// deal and a win record, and the word to the player when they cannot be saved.
#include "daily/LayerDaily.h"
#include "records/RecordsText.h"
#include "records/Statistics.h"
#include "scene/CantWinNotice.h"
#include "scene/LayerMainUI.h"
#include "scene/SaveNotice.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"

void LayerMainUI::update(float dt) {
    const TableGame::Frame frame = game.tick(dt);
    // The clock's first tick enables undo.
    if (frame.clockRan && !isUndoEnabled()) setUndoButtonEnabled(true);
    updateShowData();
    SaveNotice::showIfNeeded(this);
    keepGameIfChanged();
    if (frame.cannotWinGone) CantWinNotice::hide(this);
    if (frame.cannotWin) CantWinNotice::show(this, *frame.cannotWin);
    if (frame.redeal) redeal(*frame.redeal);
}

void LayerMainUI::updateShowData() {
    if (scoreLabel) scoreLabel->setString(records::scoreText(uiData::curScore));
    // The label's font draws "/" as the colon between minutes and seconds.
    if (timeLabel) timeLabel->setString(records::minutesSeconds(uiData::curTimeInGame, '/'));
    if (stepLabel) stepLabel->setString(records::scoreText(uiData::curMoveStep));
    if (modeNameTimeline) modeNameTimeline->gotoFrameAndPause(gameModeID * 5);
}

void LayerMainUI::statisicNewData() {
    records::recordNewDeal(records::storedStatistics(), TableGame::playRules().draw);
    uiRms::writeRMS();
}

void LayerMainUI::statisicWinData(const records::WonDeal& won) {
    // A daily deal counts for the row and day the calendar holds now.
    if (won.daily) LayerDaily::recordDailyWin();
    records::recordWin(records::storedStatistics(), won.draw, won.score, won.seconds, won.steps);
}

records::WonDeal LayerMainUI::wonDeal() const {
    return {uiData::curScore, uiData::curTimeInGame, uiData::curMoveStep,
            TableGame::playRules().draw, gameModeID == DAILY_MODE};
}
