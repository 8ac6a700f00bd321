// A release on the stock button: draw one or three, or turn the waste back over, within the
// limited-passes counters.
#include <algorithm>

#include "table/StepParts.h"
#include "table/TableFigures.h"
#include "table/TableLayout.h"

namespace table::steps {

namespace {

// With limited passes on, the counter of the draw mode refuses draws and recycles alike.
bool outOfPasses(const TableState& t, PlayRules rules) {
    if (rules.passes == PassLimit::Off) return false;
    return (rules.draw == DrawMode::Three ? t.passesLeft : t.drawsLeft) < 1;
}

void draw(TableState& t, PlayRules rules, Outcome& out) {
    Pile& stock = t.piles[STOCK];
    Pile& waste = t.piles[WASTE];
    // The counter runs down in every mode; it only limits draw-one limited-passes play.
    t.drawsLeft = movedFigure(t.drawsLeft, -1);
    const int wanted = rules.draw == DrawMode::Three ? 3 : 1;
    const int n = std::min(wanted, static_cast<int>(stock.size()));
    for (int i = 0; i < n; ++i) {
        TableCard c = stock.back();
        stock.pop_back();
        c.isOpen = true;
        waste.push_back(c);
        Motion m;
        m.card = c.card;
        m.pile = WASTE;
        m.index = static_cast<int>(waste.size()) - 1;
        m.z = ZOrder::Index;
        m.flip = Flip::Open;
        out.motions.push_back(m);
    }
    addWasteFan(out, t);
    t.steps = movedFigure(t.steps, 1);
    t.moveSteps.push_back({STOCK, WASTE, false, n});
    if (rules.draw == DrawMode::Three && stock.empty())
        t.passesLeft = movedFigure(t.passesLeft, -1);
    out.stockButtonChanged = true;
}

// The waste's top card goes in first, so the next pass draws the cards in the same order.
void recycle(TableState& t, Outcome& out) {
    Pile& stock = t.piles[STOCK];
    Pile& waste = t.piles[WASTE];
    const int n = static_cast<int>(waste.size());
    for (int i = n - 1; i >= 0; --i) {
        stock.push_back({waste[i].card, false});
        Motion m;
        m.card = waste[i].card;
        m.pile = STOCK;
        m.index = static_cast<int>(stock.size()) - 1;
        m.moves = true;
        m.z = ZOrder::Index;
        m.flip = Flip::Close;
        out.motions.push_back(m);
    }
    waste.clear();
    t.steps = movedFigure(t.steps, 1);
    t.moveSteps.push_back({WASTE, STOCK, false, n});
}

}  // namespace

Outcome applyStock(TableState& t, PlayRules rules) {
    Outcome out;
    if (outOfPasses(t, rules)) return out;
    if (!t.piles[STOCK].empty()) {
        draw(t, rules, out);
    } else if (!t.piles[WASTE].empty()) {
        recycle(t, out);
    } else {
        return out;
    }
    out.accepted = true;
    return out;
}

}  // namespace table::steps
