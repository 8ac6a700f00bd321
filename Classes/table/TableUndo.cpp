// Undo as the explicit inverse of each kind of record, with the game's quirks: an undo counts
// as a step, the score never drops below 0, and the draw-three pass counter is only partly
// given back.
#include <algorithm>

#include "table/StepParts.h"
#include "table/TableFigures.h"
#include "table/TableLayout.h"

namespace table::steps {

namespace {

int size(const Pile& p) {
    return static_cast<int>(p.size());
}

// A record that does not describe the piles (which consistent play never leaves) is refused
// rather than moving the wrong cards or reaching past the end of a pile.
bool fitsPiles(const TableState& t, const MoveStepData& r) {
    const int a = r.fromPile, b = r.toPile, n = r.count;
    if (!isPile(a) || !isPile(b) || a == b || n < 1 || size(t.piles[b]) < n) return false;
    if (r.openedCard && (!isTableau(a) || t.piles[a].empty() || !t.piles[a].back().isOpen)) {
        return false;
    }
    if (isFoundation(a)) return n == 1;
    if (isTableau(a)) return b != STOCK;
    if (a == WASTE) return b == STOCK ? size(t.piles[STOCK]) == n : n == 1;
    return b == WASTE;  // a draw
}

Motion returning(const TableCard& c, int pile, int index) {
    Motion m;
    m.card = c.card;
    m.pile = pile;
    m.index = index;
    m.moves = true;
    m.duration = MOVE_TIME;
    m.z = ZOrder::Index;
    m.landing = OnLanding::RefanWaste;
    return m;
}

// Cards go back onto a tableau pile as they lay before the move: 20 pixels below the card the
// move had turned up (face down again), 50 below each face-up one.
void backToTableau(TableState& t, const MoveStepData& r, Outcome& out) {
    Pile& a = t.piles[r.fromPile];
    Pile& b = t.piles[r.toPile];
    const int sA = size(a);
    const auto first = b.end() - r.count;
    for (int i = 0; i < r.count; ++i)
        out.motions.push_back(returning(first[i], r.fromPile, sA + i));
    a.insert(a.end(), first, b.end());
    b.erase(first, b.end());
}

// One card off the top of pile b straight onto the position of pile a.
void backOne(TableState& t, const MoveStepData& r, Outcome& out) {
    Pile& a = t.piles[r.fromPile];
    Pile& b = t.piles[r.toPile];
    out.motions.push_back(returning(b.back(), r.fromPile, size(a)));
    a.push_back(b.back());
    b.pop_back();
}

void unRecycle(TableState& t, PlayRules rules, Outcome& out) {
    Pile& stock = t.piles[STOCK];
    Pile& waste = t.piles[WASTE];
    for (int i = size(stock) - 1; i >= 0; --i) {
        waste.push_back({stock[i].card, true});
        Motion m;
        m.card = stock[i].card;
        m.pile = WASTE;
        m.index = size(waste) - 1;
        m.moves = true;
        m.z = ZOrder::Index;
        m.flip = Flip::Open;
        out.motions.push_back(m);
    }
    stock.clear();
    addWasteFan(out, t);
    // Given back although the recycle never took it.
    if (rules.draw == DrawMode::Three) t.passesLeft = std::min(PASSES_AT_DEAL, t.passesLeft + 1);
}

// The drawn cards turn face down and return so that the card drawn first is the stock's top
// again.
void unDraw(TableState& t, const MoveStepData& r, PlayRules rules, Outcome& out) {
    Pile& stock = t.piles[STOCK];
    Pile& waste = t.piles[WASTE];
    t.drawsLeft = movedFigure(t.drawsLeft, 1);
    const bool three = rules.draw == DrawMode::Three;
    // Only an exhausted counter is lifted; the pass a draw-three draw took is not given back.
    if (three && t.passesLeft == 0) t.passesLeft = 1;
    const int sA = size(stock), sB = size(waste), n = r.count;
    for (int j = sB - n; j < sB; ++j) {
        Motion m = returning(waste[j], STOCK, sA + (sB - 1 - j));
        m.flip = Flip::Close;
        if (three) {
            m.landing = OnLanding::Nothing;  // the waste is re-fanned at once instead
        } else {
            m.z = ZOrder::Keep;
        }
        out.motions.push_back(m);
    }
    for (int i = 0; i < n; ++i) {
        stock.push_back({waste.back().card, false});
        waste.pop_back();
    }
    if (three) addWasteFan(out, t);
    out.stockButtonChanged = true;
}

}  // namespace

Outcome applyUndo(TableState& t, PlayRules rules) {
    Outcome out;
    if (t.moveSteps.empty()) return out;
    const MoveStepData r = t.moveSteps.back();
    if (!fitsPiles(t, r)) {
        t.moveSteps.clear();  // older records cannot fit either
        return out;
    }
    out.accepted = true;
    // Taking a step back is itself a step.
    t.steps = movedFigure(t.steps, 1);
    t.moveSteps.pop_back();
    t.score = std::max(0, t.score - r.earnedScore());
    if (r.openedCard) {
        Pile& a = t.piles[r.fromPile];
        a.back().isOpen = false;
        Motion m;
        m.card = a.back().card;
        m.pile = r.fromPile;
        m.index = size(a) - 1;
        m.flip = Flip::Close;
        out.motions.push_back(m);
    }
    if (isTableau(r.fromPile)) {
        backToTableau(t, r, out);
    } else if (isFoundation(r.fromPile) || (r.fromPile == WASTE && r.toPile != STOCK)) {
        backOne(t, r, out);
    } else if (r.fromPile == WASTE) {
        unRecycle(t, rules, out);
    } else {
        unDraw(t, r, rules, out);
    }
    return out;
}

}  // namespace table::steps
