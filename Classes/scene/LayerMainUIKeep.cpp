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
    return game.inProgress(gameModeID, dailyPick());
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
    game.resume(*kept);
    gameModeID = kept->gameModeID;
    restoreDailyPick(kept->daily);
    // No deal works the rates out this time, and the save does not hold them.
    records::refreshWinRates(records::storedStatistics());
    return true;
}

// Recorded as ShowGameWin would have recorded it, in one save write: the daily win on the day
// the calendar had picked, a new best stamped with the moment of the win, and the day's best
// only while the day of the win is still the day the save counts (a later one has cleared it).
// A daily win's name entry is not offered: whoever starts the game need not be who won, and
// the score still stands as the player's best of the day, as after an unanswered entry.
void LayerMainUI::recordKeptWin(const GameInProgress& kept) {
    const GameInProgress::WinToRecord& win = *kept.winToRecord;
    if (TableGame::gamesWon() != win.gamesWonBefore) {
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

void LayerMainUI::keepGameIfChanged() {
    if (game.keepDue(gameModeID, dailyPick())) keepGame();
}

void LayerMainUI::keepGame() {
    const GameInProgress written = gameInProgress();
    GameInProgressFile::save(written);
    game.keptAs(written);
}
