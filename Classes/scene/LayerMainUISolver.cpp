// The table's side of the solver: it asks about deals and about the game on the table, and
// every frame takes the answers in: a deal proven no win dealt again while untouched, the
// notice that the game cannot be won (gone when the table changes), the switch turned in the
// settings.
#include "play/TableSolver.h"
#include "scene/CantWinNotice.h"
#include "scene/LayerMainUI.h"
#include "table/TableDeal.h"
#include "tools/WinnableDeals.h"
#include "tools/uiData.h"

LayerMainUI::~LayerMainUI() = default;

TableSolver& LayerMainUI::solverUse() {
    if (!solverUses) solverUses = std::make_unique<TableSolver>(TableSolver::searchMode());
    return *solverUses;
}

void LayerMainUI::pollSolver() {
    // The word holds for the table it was said about only.
    if (noticeVersion != game.version()) CantWinNotice::hide(this);
    const bool winnableOnly = WinnableDeals::get().only;
    if (game.takeStandStill()) askSolver();
    for (const TableSolver::Event& e :
         solverUse().poll(game.table(), TableGame::playRules(), game.version(), winnableOnly)) {
        switch (e.kind) {
            case TableSolver::Event::Kind::Redeal:
                redeal(e.record, e.counted);
                break;
            case TableSolver::Event::Kind::CannotWin:
            case TableSolver::Event::Kind::WinAfterUndo:
                CantWinNotice::show(this, e.undos);
                noticeVersion = game.version();
                break;
        }
    }
}

void LayerMainUI::askSolver() {
    if (game.table().isGameOver) return;
    solverUse().ask(game.table(), TableGame::playRules(), game.version());
}

// The deal on the table swapped for another before any step: it is the same game still, not
// one more played.
void LayerMainUI::redeal(const std::vector<PokerData>& record, bool counted) {
    ResetAllInitData();
    game.lay(table::tableFromDeal(record));
    addCardNodes(game.table());
    syncPiles();
    DealCard();
    solverUse().dealt(game.table(), TableGame::playRules(), game.version(),
                      WinnableDeals::get().only, counted);
}

void LayerMainUI::winnableDealsOnlyChanged() {
    solverUse().winnableOnlyChanged(WinnableDeals::get().only, TableGame::playRules());
}

int LayerMainUI::getSkippedDeals() const {
    return solverUses ? solverUses->skippedDeals() : 0;
}

size_t LayerMainUI::solverSearchesPending() const {
    return solverUses ? solverUses->pending() : 0;
}
