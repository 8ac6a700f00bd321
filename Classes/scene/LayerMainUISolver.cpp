// The table's side of the solver: the deal on the table swapped for a proven win, the switch
// turned in the settings, and what the dump and tests read. TableGame asks and takes the
// answers in.
#include "scene/LayerMainUI.h"

// The same game still, not one more played.
void LayerMainUI::redeal(const TableGame::Redeal& r) {
    ResetAllInitData();
    game.redeal(r);
    dealOnTable();
}

void LayerMainUI::winnableDealsOnlyChanged() {
    game.winnableOnlyChanged();
}

int LayerMainUI::getSkippedDeals() const {
    return game.skippedDeals();
}

size_t LayerMainUI::solverSearchesPending() const {
    return game.solverSearchesPending();
}
