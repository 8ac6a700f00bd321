// The daily calendar: finding the two month rows, laying out the days, picking one, the goal
// marks, and the play button that hands the table its daily deal.
#include "daily/LayerDaily.h"

#include <ctime>
#include <string>

#include "VandorSDK/VandorSDK.h"
#include "daily/LayerDailyHelp.h"
#include "daily/LayerDailyTop.h"
#include "engine/core/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "records/DailyMonths.h"
#include "scene/LayerMainUI.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "shell/uiToolsEffects.h"
#include "tools/uiData.h"
#include "tools/uiTools.h"

namespace {

constexpr const char* LAYOUT = "Scene6_Daily.csb";
constexpr const char* CELL_LAYOUT = "Node_daily_item.csb";
constexpr const char* MARKER_LAYOUT = "Node_daily_eff.csb";
constexpr const char* MONTH_LAYOUT = "Node_daily_mon.csb";
constexpr int CELLS = 42;
constexpr int GOAL_MARKS = 4;

engine::Vec2 cellPosition(int cell) {
    const int column = cell % 7;
    const int row = cell / 7;
    return {static_cast<float>(160 + 70 * column), static_cast<float>(900 - 66 * row)};
}

}  // namespace

void LayerDaily::recordDailyWin() {
    if (!records::countWin(uiData::dailyData, curRmsID, showSelectDay)) {
        engine::log("LayerDaily: no day picked (row %d, day %d); the daily win is not counted",
                    curRmsID, showSelectDay);
    }
}

int LayerDaily::count_first_day_wday(int day, int weekdayFromOne) {
    int r = weekdayFromOne - (day - 1) % 7;
    if (r <= 0) r += 7;
    return r - 1;
}

bool LayerDaily::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, LAYOUT, DialogParts::DIM);
    if (!rootNode) return false;
    dateLabel = rootNode->getChildByName<engine::TextAtlas*>("AtlasLabel_day");
    winLabel = rootNode->getChildByName<engine::TextAtlas*>("AtlasLabel_win");
    winBar = rootNode->getChildByName<engine::LoadingBar*>("LoadingBar_win");
    buttons = DialogParts::bindButtons(
        rootNode, {{"Button_0", [this] { close(); }},
                   {"Button_1", [this] { createCalendarPreMonth(); }},
                   {"Button_2", [this] { createCalendar(); }},
                   {"Button_3", [this] { openAbove(LayerDailyHelp::create()); }},
                   {"Button_4", [this] { playSelectedDay(); }},
                   {"Button_5", [this] { openAbove(LayerDailyTop::create()); }}});
    for (const auto& b : buttons) buttonPositions.push_back(b->getPosition());
    for (int i = 0; i < GOAL_MARKS; ++i) {
        if (engine::Node* mark = rootNode->getChildByName("Sprite_winp_" + std::to_string(i)))
            winpSprites.push_back(mark);
    }
    // Enter plays the day picked; the arrows move over the days too.
    if (!buttons.empty() &&
        !DialogKeys::attach(this, {DialogKeys::pressing(buttons[0].get()), {buttons[4].get()}}))
        return false;
    selectMarker = engine::CSLoader::createNode(MARKER_LAYOUT);
    if (buttons.empty() || !dateLabel || !winLabel || !winBar || winpSprites.size() != GOAL_MARKS ||
        !selectMarker) {
        engine::log("LayerDaily: \"%s\" or \"%s\" lacks a node the calendar needs", LAYOUT,
                    MARKER_LAYOUT);
        return false;
    }
    addChild(selectMarker, 1);
    uiTools::playTimeLineAni(selectMarker, MARKER_LAYOUT, true);
    monthTimeline = uiTools::playTimeLineAni(rootNode, MONTH_LAYOUT, 0);
    createCalendar();
    scheduleUpdate();
    return true;
}

// The daily reset at a change of day is the title scene's.
void LayerDaily::checkIsFirtLogin() {}

void LayerDaily::getRmsID(int month) {
    const records::RowPair rows = records::claimRows(uiData::dailyData, month);
    curMonthRow = rows.current;
    preMonthRow = rows.previous;
}

void LayerDaily::createCalendar() {
    buttons[1]->setVisible(true);
    buttons[2]->setVisible(false);
    clearCells();
    const std::tm now = *uiTools::getcurrTimetm();
    const int year = now.tm_year + 1900;
    const int month = now.tm_mon + 1;
    const int today = now.tm_mday;
    showSelectYear = year;
    showSelectMon = month;
    getRmsID(month);
    curRmsID = curMonthRow;
    showSelectDay = today;
    monthDays = uiTools::count_month_day(year, month);
    monthTimeline->gotoFrameAndPause((month - 1) * 5);
    buildCells(count_first_day_wday(today, now.tm_wday + 1), today, Days::StillToComeLocked, today);
}

void LayerDaily::createCalendarPreMonth() {
    buttons[1]->setVisible(false);
    buttons[2]->setVisible(true);
    clearCells();
    const std::tm now = *uiTools::getcurrTimetm();
    const int month = now.tm_mon + 1;
    getRmsID(month);
    curRmsID = preMonthRow;
    const int year = month == 1 ? now.tm_year + 1900 - 1 : now.tm_year + 1900;
    const int previous = month == 1 ? 12 : month - 1;
    monthDays = uiTools::count_month_day(year, previous);
    showSelectYear = year;
    showSelectMon = previous;
    showSelectDay = monthDays;
    monthTimeline->gotoFrameAndPause((previous - 1) * 5);
    // Today is day monthDays + today counted from the 1st of the previous month.
    buildCells(count_first_day_wday(monthDays + now.tm_mday, now.tm_wday + 1), 0, Days::AllOpen,
               monthDays);
}

void LayerDaily::clearCells() {
    for (engine::Node* cell : dayItems) cell->removeFromParent();
    dayItems.clear();
}

void LayerDaily::buildCells(int firstWeekday, int today, Days days, int markerDay) {
    for (int i = firstWeekday; i < CELLS && i <= firstWeekday + monthDays - 1; ++i) {
        const int d = i - firstWeekday + 1;
        engine::Node* cell = engine::CSLoader::createNode(CELL_LAYOUT);
        auto* button = cell ? cell->getChildByName<engine::Button*>("Button_1") : nullptr;
        auto* number = cell ? cell->getChildByName<engine::TextAtlas*>("AtlasLabel_num") : nullptr;
        engine::Node* won = cell ? cell->getChildByName("Sprite_win") : nullptr;
        if (!button || !number || !won) {
            engine::log("LayerDaily: \"%s\" lacks Button_1, AtlasLabel_num or Sprite_win",
                        CELL_LAYOUT);
            return;
        }
        cell->setPosition(cellPosition(i));
        addChild(cell);
        dayItems.push_back(cell);
        button->addTouchEventListener(DialogParts::onRelease([this, d] { pickDay(d); }));
        number->setString(std::to_string(d));
        won->setVisible(records::isWon(uiData::dailyData, curRmsID, d));
        // A day still to come shows its number but cannot be picked.
        if (days == Days::StillToComeLocked && d > today) button->setVisible(false);
    }
    moveMarkerTo(markerDay);
}

void LayerDaily::moveMarkerTo(int day) {
    if (day < 1 || day > static_cast<int>(dayItems.size())) return;
    selectMarker->setPosition(dayItems[day - 1]->getPosition());
    if (auto* number = selectMarker->getChildByName<engine::TextAtlas*>("AtlasLabel_num")) {
        number->setString(std::to_string(day));
    }
    // The marker covers its cell, won mark and all, so it shows the day's won mark itself.
    if (engine::Node* won = selectMarker->getChildByName("Sprite_win")) {
        won->setVisible(records::isWon(uiData::dailyData, curRmsID, day));
    }
}

void LayerDaily::pickDay(int day) {
    moveMarkerTo(day);
    showSelectDay = day;
}

int LayerDaily::getTotalWin() const {
    return records::daysWon(uiData::dailyData, curRmsID);
}

void LayerDaily::update(float) {
    updateShowData();
}

void LayerDaily::updateShowData() {
    dateLabel->setString(std::to_string(showSelectYear) + "/" + std::to_string(showSelectMon) +
                         "/" + std::to_string(showSelectDay));
    const int won = getTotalWin();
    winLabel->setString(std::to_string(won));
    winBar->setPercent(static_cast<float>(won) * 100.0f / static_cast<float>(monthDays));
    const int marks = records::goalMarks(won, monthDays);
    for (int k = 0; k < GOAL_MARKS; ++k) winpSprites[k]->setVisible(k < marks);
}

void LayerDaily::openAbove(engine::Node* dialog) {
    if (dialog) addChild(dialog, LayerMainUI::DIALOG_Z);
}

// Only the table can deal the daily game; under any other parent the calendar just closes.
void LayerDaily::playSelectedDay() {
    auto* table = dynamic_cast<LayerMainUI*>(getParent());
    if (!table) {
        close();
        return;
    }
    // Daily deals are played with unlimited passes, and the option stays off afterwards.
    uiData::C_OnOff[uiData::LIMITED_PASSES] = false;
    // The day's deal is any deal, also with "Winnable deals only" on.
    table->newGame(LayerMainUI::DealFilter::Any);
    LayerMainUI::gameModeID = LayerMainUI::DAILY_MODE;
    table->showDelayAd();
    close();
}

// The parent holds the last reference: nothing of this layer is touched after the removal.
void LayerDaily::close() {
    removeFromParent();
    VandorSDK::showBanner(VandorSDK::BANNER_TABLE);
}
