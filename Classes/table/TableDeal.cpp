// The deal: deck order, shuffle, ace relocation and dealing, all through the game's generator.
#include "table/TableDeal.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <utility>

#include "table/StepParts.h"
#include "table/TableLayout.h"
#include "table/Tools.h"

namespace table {

std::vector<PokerData> orderedDeck() {
    std::vector<PokerData> deck;
    for (int rank = RANK_ACE; rank <= RANK_KING; ++rank) {
        for (int suit = 0; suit < SUIT_COUNT; ++suit) deck.push_back({rank, suit});
    }
    return deck;
}

void shuffleDeck(std::vector<PokerData>& deck) {
    for (int pass = 0; pass < 3; ++pass) {
        for (int n = 0; n < DECK_SIZE; ++n) {
            const int c = Tools::getRandomInt(DECK_SIZE);
            if (c != n) std::swap(deck[n], deck[c]);
        }
    }
}

namespace {

// Stock positions that become the face-up tops of piles 0..6 (dealing takes from the end).
constexpr int TOP_POSITIONS[] = {51, 44, 38, 33, 29, 26, 24};
// The first record position dealt to the tableau; those before it stay in the stock.
constexpr int FIRST_DEALT = STOCK_AT_DEAL;

bool isTopPosition(int l) {
    return std::find(std::begin(TOP_POSITIONS), std::end(TOP_POSITIONS), l) !=
           std::end(TOP_POSITIONS);
}

}  // namespace

void relocateAces(std::vector<PokerData>& deck) {
    int found = 0;
    for (int l = FIRST_DEALT; l < DECK_SIZE; ++l) {
        if (isTopPosition(l) || deck[l].rank != RANK_ACE) continue;
        // The stock position is drawn for every ace, also where the first two then override it.
        int t = Tools::getRandomInt(FIRST_DEALT);
        if (found == 0) t = Tools::isHappened(50) ? 33 : 38;  // top of pile 3, else pile 2
        if (found == 1) t = Tools::isHappened(50) ? 26 : 29;  // top of pile 5, else pile 4
        ++found;
        std::swap(deck[l], deck[t]);
    }
}

std::vector<PokerData> newDealRecord() {
    std::vector<PokerData> deck = orderedDeck();
    shuffleDeck(deck);
    relocateAces(deck);
    return deck;
}

TableState tableFromDeal(const std::vector<PokerData>& dealRecord) {
    assert(dealRecord.size() == DECK_SIZE);
    TableState t;
    for (const PokerData& c : dealRecord) t.piles[STOCK].push_back({c, false});
    t.dealRecord = dealRecord;
    return t;
}

Outcome dealCard(TableState& t) {
    Outcome out;
    out.accepted = true;
    out.sounds.push_back(SOUND_DEAL);
    Pile& stock = t.piles[STOCK];
    assert(stock.size() >= DECK_SIZE - FIRST_DEALT);
    int n = 0;
    for (int row = 0; row <= TABLEAU_LAST; ++row) {
        for (int j = row; j <= TABLEAU_LAST; ++j) {
            TableCard c = stock.back();
            stock.pop_back();
            c.isOpen = j == row;
            t.piles[j].push_back(c);
            ++n;
            Motion m;
            m.card = c.card;
            m.pile = j;
            m.index = row;
            m.moves = true;
            m.delay = n * DEAL_STEP_TIME;
            m.duration = DEAL_STEP_TIME;
            m.z = ZOrder::Index;
            if (c.isOpen) m.flip = Flip::OpenOnLanding;
            out.motions.push_back(m);
        }
    }
    return out;
}

}  // namespace table
