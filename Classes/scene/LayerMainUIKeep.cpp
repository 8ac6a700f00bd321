// The game kept between launches: resumed in place of the first deal when Play builds the
// table, written to its file after every finished step and when the app leaves or quits; a
// win the game closed on before recording it is recorded then.
#include "daily/LayerDaily.h"
#include "dialogs/LayerWinEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "records/RecordsText.h"
#include "records/Statistics.h"
#include "scene/LayerMainUI.h"
#include "tools/GameInProgressFile.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"
#include "tools/uiTools.h"

static_assert(GameInProgress::kGameModes == LayerMainUI::CUSTOM_RULES_MODE + 1,
              "the kept game reads every kind of deal, and only those");

namespace {

GameInProgress::DailyPick dailyPick() {
    return {LayerDaily::showSelectYear, LayerDaily::showSelectMon, LayerDaily::showSelectDay,
            LayerDaily::curRmsID};
}

void restoreDailyPick(const GameInProgress::DailyPick& pick) {
    LayerDaily::showSelectYear = pick.year;
    LayerDaily::showSelectMon = pick.month;
    LayerDaily::showSelectDay = pick.day;
    LayerDaily::curRmsID = pick.row;
}

// Every win adds one (held at the top of the int range), and nothing else but clearing the
// statistics changes it.
int gamesWon() {
    return records::storedStatistics().all[records::STAT_WON];
}

}  // namespace

LayerMainUI* LayerMainUI::inScene(engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* table = dynamic_cast<LayerMainUI*>(child)) return table;
    }
    return nullptr;
}

LayerMainUI* LayerMainUI::running() {
    return inScene(engine::Director::getInstance()->getRunningScene());
}

GameInProgress LayerMainUI::gameInProgress() const {
    return {game.table(),           uiData::curTimeInGame, gameModeID,
            TableGame::playRules(), dailyPick(),           winToRecord};
}

// The same game goes on: it is not counted as played again, its clock goes on from where it
// stood, and a daily game still counts for the day it was started for. A won game is over
// (its win recorded first if the game closed before it was), and a history played under other
// stock rules would not undo under these.
bool LayerMainUI::resumeKeptGame() {
    const std::optional<GameInProgress> kept = GameInProgressFile::load();
    if (!kept) return false;
    if (kept->table.isGameOver) {
        if (kept->winToRecord) recordKeptWin(*kept);
        return false;
    }
    if (kept->rules != TableGame::playRules()) {
        engine::log(
            "game in progress: played under other stock rules than the settings hold; a "
            "new game is dealt");
        return false;
    }
    layOutTable(kept->table);
    game.resumeClock(kept->timeInGame);
    gameModeID = kept->gameModeID;
    restoreDailyPick(kept->daily);
    // No deal works the rates out this time, and the save does not hold them.
    records::refreshWinRates(records::storedStatistics());
    resumed = true;
    // The file holds this game already.
    gameChanged = false;
    keptGameMode = gameModeID;
    keptDaily = kept->daily;
    return true;
}

// Kept by this frame's write: the auto-collect's tick that ends the game moves no card, so
// no step of it marks the game changed.
void LayerMainUI::noteWinToRecord() {
    winToRecord = GameInProgress::WinToRecord{uiTools::getcurrTime(), gamesWon()};
    gameChanged = true;
}

// Recorded as ShowGameWin would have recorded it, in one save write: the daily win on the day
// the calendar had picked, a new best stamped with the moment of the win, and the day's best
// only while the day of the win is still the day the save counts (a later one has cleared it).
// A daily win's name entry is not offered: whoever starts the game need not be who won, and
// the score still stands as the player's best of the day, as after an unanswered entry.
void LayerMainUI::recordKeptWin(const GameInProgress& kept) {
    const GameInProgress::WinToRecord& win = *kept.winToRecord;
    if (gamesWon() != win.gamesWonBefore) {
        engine::log("game in progress: the kept game's win is in the save already");
        return;
    }
    const int score = kept.table.score;
    restoreDailyPick(kept.daily);
    statisicWinData(
        {score, kept.timeInGame, kept.table.steps, kept.rules.draw, kept.gameModeID == DAILY_MODE});
    if (uiTools::GetAbsDays(win.wonAt) >= uiData::lastAllDays) LayerWinEngine::enterDayBest(score);
    LayerWinEngine::enterModeBest(score, kept.rules.draw, records::timeStamp(win.wonAt));
    uiRms::writeRMS();
    engine::log(
        "game in progress: the game closed on a win before recording it; the win is recorded "
        "now");
}

// The kept file holds the win as it stood when the cards went home (kind and daily day); it
// lacks this win only when the deal comes in the winning frame, before any write.
void LayerMainUI::recordWinOfTheShow() {
    std::optional<GameInProgress> kept = GameInProgressFile::load();
    if (!kept || !kept->winToRecord || kept->table.dealRecord != game.table().dealRecord) {
        kept = gameInProgress();
    }
    recordKeptWin(*kept);
}

// The clock alone is no reason to write: it is kept with the next step, or on leaving.
void LayerMainUI::keepGameIfChanged() {
    // Statistics cleared during the show: the win still counts, on the count the save holds now.
    if (winToRecord && winToRecord->gamesWonBefore != gamesWon()) {
        winToRecord->gamesWonBefore = gamesWon();
        gameChanged = true;
    }
    if (gameChanged || gameModeID != keptGameMode || dailyPick() != keptDaily) keepGame();
}

void LayerMainUI::keepGame() {
    gameChanged = false;
    keptGameMode = gameModeID;
    keptDaily = dailyPick();
    GameInProgressFile::save(gameInProgress());
}
