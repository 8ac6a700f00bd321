// The game on the table as a value, between the rules and the table scene: the running deal,
// the steps applied to it and the deal's clock. It holds no node; the scene shows what each
// call answers.
#pragma once

#include <cstdint>
#include <vector>

#include "table/TableState.h"
#include "table/TableStep.h"

class TableGame {
  public:
    const table::TableState& table() const { return tableState; }
    // The stock rules the settings hold now.
    static table::PlayRules playRules();
    // Counts up with every change of the deal and every step on it: answers about the table
    // (the solver's) are checked against it.
    uint64_t version() const { return tableVersion; }

    // One step of play; an accepted one moves the store's figures with the deal's.
    table::Outcome apply(const table::Step& step);
    // The table emptied for a new or replayed deal: piles and history gone, figures 0, the
    // stock's counters full. The deal record stays, for a replay.
    void clear();
    // A position laid on the table as it stands: a deal's cards in its stock, a kept game, a
    // test's position. The store's figures are the position's.
    void lay(table::TableState t);
    // The stock laid by `lay` dealt into the tableau.
    table::Outcome dealCard();

    // A frame of `seconds`: the deal's clock runs from the first counted step to the win.
    // Answers whether it ran.
    bool tick(float seconds);

  private:
    void mirrorFigures() const;

    table::TableState tableState;
    uint64_t tableVersion = 0;
};
