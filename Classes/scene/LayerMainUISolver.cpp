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

namespace {

// Play time without a card turned or put up after which the table asks whether the game can
// still be won.
constexpr float kStandStillSeconds = 60;

int faceDownCards(const table::TableState& t) {
    int n = 0;
    for (int p = table::TABLEAU_FIRST; p <= table::TABLEAU_LAST; ++p) {
        for (const table::TableCard& c : t.piles[p]) n += !c.isOpen;
    }
    return n;
}

int cardsUp(const table::TableState& t) {
    int n = 0;
    for (int f = table::FOUNDATION_FIRST; f <= table::FOUNDATION_LAST; ++f) {
        n += static_cast<int>(t.piles[f].size());
    }
    return n;
}

}  // namespace

LayerMainUI::~LayerMainUI() = default;

TableSolver& LayerMainUI::solverUse() {
    if (!solverUses) solverUses = std::make_unique<TableSolver>(TableSolver::searchMode());
    return *solverUses;
}

void LayerMainUI::pollSolver() {
    // The word holds for the table it was said about only.
    if (noticeVersion != game.version()) CantWinNotice::hide(this);
    const bool winnableOnly = WinnableDeals::get().only;
    if (!standStillAsked && !game.table().isGameOver &&
        uiData::curTimeInGame - lastProgressTime >= kStandStillSeconds) {
        standStillAsked = true;
        askSolver();
    }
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

void LayerMainUI::notePlayProgress(const table::TableState& before) {
    if (faceDownCards(game.table()) < faceDownCards(before) ||
        cardsUp(game.table()) > cardsUp(before)) {
        lastProgressTime = uiData::curTimeInGame;
        standStillAsked = false;
    }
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
