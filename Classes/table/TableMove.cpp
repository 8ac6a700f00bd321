// The player's move: checked, scored, counted, recorded for undo, uncovering the card beneath.
#include "table/StepParts.h"
#include "table/TableFigures.h"
#include "table/TableLayout.h"
#include "table/TableRules.h"

namespace table::steps {

Outcome applyMove(TableState& t, int from, int to, int count) {
    Outcome out;
    const Pick pick{from, count};
    if (t.isGameOver || from == to || !isValidPick(t, pick)) return out;
    Pile& src = t.piles[from];
    Pile& dest = t.piles[to];
    const auto first = src.end() - count;
    if (!acceptsPick(t, to, first->card, count)) return out;

    out.accepted = true;
    out.locksTouch = true;
    out.sounds.push_back(SOUND_MOVE);
    t.score = movedFigure(t.score, pointsForMoveTo(to));
    const int s = static_cast<int>(dest.size());
    for (int i = 0; i < count; ++i) {
        Motion m;
        m.card = first[i].card;
        m.pile = to;
        m.index = s + i;
        m.moves = true;
        m.duration = MOVE_TIME;
        m.z = ZOrder::Raised;
        m.landing = OnLanding::RecoverZorder;
        out.motions.push_back(m);
    }
    dest.insert(dest.end(), first, src.end());
    src.erase(first, src.end());
    if (isFoundation(to)) {
        out.landingEffectPile = to;
        out.sounds.push_back(SOUND_LAND);
    }
    if (from == WASTE) addWasteFan(out, t);
    t.steps = movedFigure(t.steps, 1);

    MoveStepData record{from, to, false, count};
    if (isTableau(from) && !src.empty() && !src.back().isOpen) {
        src.back().isOpen = true;
        record.openedCard = true;
        Motion m;
        m.card = src.back().card;
        m.pile = from;
        m.index = static_cast<int>(src.size()) - 1;
        m.flip = Flip::Open;
        out.motions.push_back(m);
    }
    t.moveSteps.push_back(record);

    out.showAutoCollect = checkAllPokerIsOpen(t);
    if (checkGameWin(t)) {
        // A won deal cannot be undone.
        t.moveSteps.clear();
        t.isGameOver = true;
        out.startFinish = true;
    }
    return out;
}

}  // namespace table::steps
