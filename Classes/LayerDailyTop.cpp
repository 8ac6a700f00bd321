// The daily top-10 table's data rules and the pool of names of its simulated players.
#include "LayerDailyTop.h"

#include <utility>

#include "Tools.h"
#include "tools/uiData.h"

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

void LayerDailyTop::sortEntries() {
    for (int i = 0; i < kEntries; ++i) {
        for (int j = i + 1; j < kEntries; ++j) {
            if (uiData::scoreDailyTop[i] < uiData::scoreDailyTop[j]) {
                std::swap(uiData::scoreDailyTop[i], uiData::scoreDailyTop[j]);
                std::swap(uiData::scoreDailyName[i], uiData::scoreDailyName[j]);
            }
        }
    }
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
    int pos = 0;
    while (pos < kEntries && uiData::scoreDailyTop[pos] >= score) ++pos;
    if (pos == kEntries) return;
    for (int i = kEntries - 1; i > pos; --i) {
        uiData::scoreDailyTop[i] = uiData::scoreDailyTop[i - 1];
        uiData::scoreDailyName[i] = std::move(uiData::scoreDailyName[i - 1]);
    }
    uiData::scoreDailyTop[pos] = score;
    uiData::scoreDailyName[pos] = name.empty() ? randomPoolName() : name;
}
