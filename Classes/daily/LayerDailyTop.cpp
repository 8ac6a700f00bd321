// The daily top-10 table's data rules, the pool of names of its simulated players, and the
// dialog that shows the table. Names are drawn as plain text, whatever they hold.
#include "daily/LayerDailyTop.h"

#include "records/RecordsText.h"
#include "records/TopTen.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "table/Tools.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"

const std::array<std::string, 80> LayerDailyTop::dailyNamePool = {
    "John",    "Michelle", "Amy",     "Kim",     "Mary",      "David",     "Sunny",     "James",
    "Michael", "Sarah",    "Robert",  "Lily",    "William",   "Jessica",   "Paul",      "Crystal",
    "Peter",   "Jennifer", "George",  "Rachel",  "Thomas",    "Lisa",      "Daniel",    "Elizabeth",
    "Kevin",   "Angela",   "Richard", "Emily",   "Charles",   "Eva",       "Jason",     "Jenny",
    "Mark",    "Alice",    "Eric",    "Candy",   "Chris",     "Linda",     "Jack",      "Tina",
    "Alex",    "Sara",     "Edward",  "Emma",    "Tony",      "Anne",      "Joseph",    "Cindy",
    "Henry",   "Anna",     "Rudy",    "Matilda", "Mohammad",  "Geraldine", "Gillian",   "Kamila",
    "Hassan",  "Tamara",   "Andres",  "Carina",  "Quincy",    "Gladys",    "Salvatore", "Caron",
    "Eli",     "Sheena",   "Emilie",  "Dick",    "Genevieve", "Vicente",   "Rex",       "Jewel",
    "Rock",    "Ariana",   "Jackson", "Jolie",   "Travis",    "Grant",     "Molly",     "Marta"};

const std::string& LayerDailyTop::randomPoolName() {
    return dailyNamePool[static_cast<size_t>(
        Tools::getRandomInt(static_cast<int>(dailyNamePool.size())))];
}

namespace {

records::TopTen dailyTable() {
    return {uiData::scoreDailyTop, uiData::scoreDailyName};
}

}  // namespace

void LayerDailyTop::sortEntries() {
    dailyTable().sortBestFirst();
}

void LayerDailyTop::initDailyTopInfo() {
    for (int i = 0; i < kEntries; ++i) {
        // Score first, then name: the draw order fixes which table a seed gives.
        uiData::scoreDailyTop[i] = Tools::getRandomInt(500) + 200;
        uiData::scoreDailyName[i] = randomPoolName();
    }
    sortEntries();
}

void LayerDailyTop::commitScore(int score, const std::string& name, bool) {
    // Also guards a table read from a damaged file with negative scores: no empty win enters.
    if (score <= 0) return;
    records::TopTen table = dailyTable();
    const int rank = table.rankOf(score);
    // The pool name is drawn only for an entry that enters, as the seeded tables expect.
    if (rank >= 0) table.insertAt(rank, score, name.empty() ? randomPoolName() : name);
}

void LayerDailyTop::updataTopScore() {
    for (int i = 0; i < kEntries; ++i) {
        if (uiData::scoreDailyName[i] == roleName) {
            uiData::scoreDailyTop[i] = 0;
            uiData::scoreDailyName[i].clear();
            break;
        }
    }
    sortEntries();
    const int arrivals = Tools::getRandomInt(4) + 1;
    for (int k = 0; k < arrivals; ++k) commitScore(Tools::getRandomInt(1200) + 100, "");
    commitScore(uiData::dailyTopScore, roleName);
}

bool LayerDailyTop::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, "Scene6_topScore_Daily.csb", DialogParts::DIM_WIDE,
                                 DialogParts::Effect::None);
    if (!rootNode) return false;
    topScoreLabel = rootNode->getChildByName<engine::TextAtlas*>("AtlasLabel_top_score");
    // One table only: the tab buttons stay hidden, and the close button is all there is.
    buttons = DialogParts::bindButtons(
        rootNode,
        {{"Button_0", [this] { removeFromParent(); }}, {"Button_1", [] {}}, {"Button_2", [] {}}});
    if (!topScoreLabel || buttons.empty()) return false;
    engine::Button* close = buttons[0].get();
    if (!DialogKeys::attach(this, {DialogKeys::pressing(close), {close}})) return false;
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttonPositions.push_back(buttons[i]->getPosition());
        buttons[i]->setVisible(i == 0);
    }
    // Scores in AtlasLabel_0..9, the players' names in AtlasLabel_20..29.
    scoreLabels =
        DialogParts::numberedChildren<engine::TextAtlas>(rootNode, "AtlasLabel_", 0, kEntries);
    nameLabels =
        DialogParts::numberedChildren<engine::TextBMFont>(rootNode, "AtlasLabel_", 20, kEntries);
    if (scoreLabels.empty() || nameLabels.empty()) return false;
    // What this opening adds shows at the next one, so it is saved: a restart shows that list.
    updateBtPicData();
    updataTopScore();
    uiRms::writeRMS();
    return true;
}

void LayerDailyTop::updateBtPicData() {
    topScoreLabel->setString(std::to_string(uiData::dailyTopScore));
    for (int i = 0; i < kEntries; ++i) {
        scoreLabels[i]->setString(records::scoreOrEmpty(uiData::scoreDailyTop[i]));
        nameLabels[i]->setString(uiData::scoreDailyName[i]);
    }
}
