// The checks of a table from outside: cards, piles, figures, and the undo history replayed.
#include "table/TableCheck.h"

#include <algorithm>
#include <array>
#include <utility>

#include "table/TableDeal.h"
#include "table/TableFigures.h"
#include "table/TableRules.h"
#include "table/TableStep.h"

namespace table {

namespace {

bool isCard(PokerData c) {
    return c.rank >= RANK_ACE && c.rank <= RANK_KING && c.suit >= 0 && c.suit < SUIT_COUNT;
}

// Each of the 52 cards exactly once.
class DeckTally {
  public:
    bool add(PokerData c) {
        if (!isCard(c)) return false;
        bool& seen = seen_[static_cast<size_t>((c.rank - 1) * SUIT_COUNT + c.suit)];
        if (seen) return false;
        seen = true;
        ++count_;
        return true;
    }
    bool whole() const { return count_ == DECK_SIZE; }

  private:
    std::array<bool, DECK_SIZE> seen_{};
    int count_ = 0;
};

std::string brokenPileCards(const TableState& t) {
    DeckTally piles;
    for (const Pile& pile : t.piles) {
        for (const TableCard& c : pile) {
            if (!piles.add(c.card)) return "a card is not one of the 52 or lies twice";
        }
    }
    return piles.whole() ? "" : "cards are missing from the piles";
}

std::string brokenCards(const TableState& t) {
    if (std::string broken = brokenPileCards(t); !broken.empty()) return broken;
    DeckTally deal;
    for (const PokerData& c : t.dealRecord) {
        if (!deal.add(c)) return "the deal record repeats a card or holds a stranger";
    }
    if (!deal.whole()) return "the deal record is not the 52 cards";
    return "";
}

using Piles = std::array<Pile, PILE_COUNT>;

Piles dealtPiles(const std::vector<PokerData>& dealRecord) {
    TableState dealt = tableFromDeal(dealRecord);
    dealCard(dealt);
    return dealt.piles;
}

// Face-down tableau cards never move and only the top one of a pile turns up (and, by undo,
// down again), so each pile's face-down cards are the first of those the deal put there.
bool faceDownAsDealt(const Pile& pile, const Pile& dealt) {
    size_t i = 0;
    for (; i < pile.size() && !pile[i].isOpen; ++i) {
        if (i >= dealt.size() || dealt[i].isOpen || pile[i].card != dealt[i].card) return false;
    }
    return true;
}

// The deal leaves pile p with p face-down cards, and play never adds one.
bool moreThanDealt(const TableState& t, int p) {
    const auto faceDown = std::count_if(t.piles[p].begin(), t.piles[p].end(),
                                        [](const TableCard& c) { return !c.isOpen; });
    return faceDown > p;
}

// Without the deal (`dealt` null), the face-down cards are checked only against how many the
// deal gives.
std::string brokenPiles(const TableState& t, const Piles* dealt) {
    // The stock and waste only ever give cards away.
    if (t.piles[STOCK].size() + t.piles[WASTE].size() > static_cast<size_t>(STOCK_AT_DEAL)) {
        return "more cards in the stock and waste than the deal leaves there";
    }
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const Pile& pile = t.piles[p];
        if (!pile.empty() && !pile.back().isOpen) return "a tableau pile's top is face down";
        if (dealt ? !faceDownAsDealt(pile, (*dealt)[p]) : moreThanDealt(t, p)) {
            return "a face-down tableau card is not as dealt";
        }
        for (size_t i = 1; i < pile.size(); ++i) {
            if (!pile[i - 1].isOpen) continue;
            if (!pile[i].isOpen) return "a face-down tableau card lies on a face-up one";
            if (!checkKDow(pile[i].card, pile[i - 1].card)) return "a tableau run is out of order";
        }
    }
    for (int f = FOUNDATION_FIRST; f <= FOUNDATION_LAST; ++f) {
        const Pile& pile = t.piles[f];
        for (size_t i = 0; i < pile.size(); ++i) {
            const bool fits =
                i == 0 ? pile[i].card.rank == RANK_ACE : checkAUp(pile[i].card, pile[i - 1].card);
            if (!fits || !pile[i].isOpen) return "a foundation is not built up by suit";
        }
    }
    for (const TableCard& c : t.piles[WASTE]) {
        if (!c.isOpen) return "a waste card is face down";
    }
    return "";
}

// The counters only ever run down from their deal values, and undo lifts them no higher; with
// limited passes on, the counter of the draw mode never goes below 0.
std::string brokenFigures(const TableState& t, PlayRules rules) {
    if (t.score < 0) return "the score is negative";
    if (t.score > MOST_FIGURE || t.steps > MOST_FIGURE || t.drawsLeft < -MOST_FIGURE ||
        t.passesLeft < -MOST_FIGURE) {
        return "a figure beyond what play reaches";
    }
    if (t.steps < static_cast<long>(t.moveSteps.size())) return "fewer steps than undo records";
    if (t.drawsLeft > DRAWS_AT_DEAL || t.passesLeft > PASSES_AT_DEAL) {
        return "a stock counter is above its deal value";
    }
    if (rules.passes == PassLimit::On &&
        (rules.draw == DrawMode::One ? t.drawsLeft : t.passesLeft) < 0) {
        return "the limited passes are overdrawn";
    }
    if (t.isGameOver != checkGameWin(t)) return "the game-over flag disagrees with the piles";
    if (t.isGameOver && !t.moveSteps.empty()) return "a won deal keeps undo records";
    return "";
}

// No step yet: the table is its deal record dealt, with the figures of a fresh deal.
std::string brokenFreshDeal(const TableState& t, const Piles& dealt) {
    if (t.steps != 0) return "";
    if (t.piles != dealt) return "no step was taken, yet the piles are not the deal";
    if (!t.moveSteps.empty() || t.score != 0 || t.drawsLeft != DRAWS_AT_DEAL ||
        t.passesLeft != PASSES_AT_DEAL) {
        return "no step was taken, yet the figures moved";
    }
    return "";
}

// Takes the records back one by one from the latest; each must be accepted, must leave sound
// piles and figures (a counter too low for the draws on record shows here) and, played forward
// again, must give back the piles and the very record. The histories are moved aside for each
// forward copy, so a long history costs one pass, not one copy per record.
std::string brokenHistory(const TableState& t, PlayRules rules, const Piles& dealt) {
    TableState w = t;
    while (!w.moveSteps.empty()) {
        const MoveStepData record = w.moveSteps.back();
        const Piles piles = w.piles;
        if (!apply(w, Step::undo(), rules).accepted) {
            return "an undo record does not fit the piles";
        }
        for (const std::string& broken : {brokenPiles(w, &dealt), brokenFigures(w, rules)}) {
            if (!broken.empty()) return "taking an undo record back breaks a rule: " + broken;
        }
        std::vector<MoveStepData> older = std::move(w.moveSteps), undone = std::move(w.redoSteps);
        TableState again = w;
        w.moveSteps = std::move(older);
        w.redoSteps = std::move(undone);
        if (!apply(again, forwardStep(record), rules).accepted || again.piles != piles ||
            again.moveSteps != std::vector<MoveStepData>{record}) {
            return "an undo record is not the step that led to the piles";
        }
    }
    return "";
}

// Plays the undone steps again from the latest undone; each must be taken and be the very
// step undone, and leave sound piles and figures.
std::string brokenRedo(const TableState& t, PlayRules rules, const Piles& dealt) {
    TableState w = t;
    while (!w.redoSteps.empty() && !w.isGameOver) {
        const MoveStepData record = w.redoSteps.back();
        if (!apply(w, Step::redo(), rules).accepted ||
            (!w.isGameOver && (w.moveSteps.empty() || w.moveSteps.back() != record))) {
            return "a redo record is not a step the piles take";
        }
        for (const std::string& broken : {brokenPiles(w, &dealt), brokenFigures(w, rules)}) {
            if (!broken.empty()) return "playing a redo record again breaks a rule: " + broken;
        }
    }
    return "";
}

}  // namespace

std::string brokenPosition(const TableState& t, PlayRules rules) {
    for (std::string broken :
         {brokenPileCards(t), brokenPiles(t, nullptr), brokenFigures(t, rules)}) {
        if (!broken.empty()) return broken;
    }
    return "";
}

std::string brokenRule(const TableState& t, PlayRules rules) {
    if (std::string broken = brokenCards(t); !broken.empty()) return broken;
    // The rest deal and replay, which expect the 52 cards checked above.
    const Piles dealt = dealtPiles(t.dealRecord);
    for (std::string broken :
         {brokenPiles(t, &dealt), brokenFigures(t, rules), brokenFreshDeal(t, dealt)}) {
        if (!broken.empty()) return broken;
    }
    std::string broken = brokenHistory(t, rules, dealt);
    return broken.empty() ? brokenRedo(t, rules, dealt) : broken;
}

}  // namespace table
