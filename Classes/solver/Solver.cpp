// Depth-first search over the positions of a deal with a memory of the positions met, on the
// table value and its own steps; the winning line is replayed through the game to be sure.
#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <memory>

#include "solver/PositionKey.h"
#include "solver/SearchMoves.h"
#include "solver/SeenPositions.h"
#include "table/TableRules.h"
#include "table/TableStep.h"

namespace solver {

using namespace table;

namespace {

using Clock = std::chrono::steady_clock;

// How often, in positions, the search looks at the clock and the stop flag.
constexpr long CHECK_EVERY = 512;

// The auto-collect finishes from here: no face-down card in the tableau, each pile falls in rank
// from bottom to top, so the lowest card not yet up always lies free somewhere, and no suit
// misses a card below one still to go up (a position of fewer than 52 cards may).
bool collectFinishes(const TableState& t) {
    if (!checkAllPokerIsOpen(t)) return false;
    std::array<int, SUIT_COUNT> height{}, highest{}, left{};
    for (int p = 0; p < PILE_COUNT; ++p) {
        const Pile& pile = t.piles[p];
        for (size_t i = 0; i < pile.size(); ++i) {
            const PokerData c = pile[i].card;
            if (isFoundation(p)) {
                height[c.suit] = std::max(height[c.suit], c.rank);
                continue;
            }
            if (isTableau(p) && i > 0 && c.rank >= pile[i - 1].card.rank) return false;
            highest[c.suit] = std::max(highest[c.suit], c.rank);
            ++left[c.suit];
        }
    }
    for (int s = 0; s < SUIT_COUNT; ++s) {
        if (left[s] > 0 && highest[s] - height[s] != left[s]) return false;
    }
    return true;
}

class Search {
  public:
    // `breadth` > 0 tries only that many of the best moves from each position: a search that
    // may miss wins and so proves nothing lost, but finds most wins far sooner.
    Search(PlayRules rules, const Budget& budget, Pruning pruning, size_t breadth,
           Clock::time_point start)
        : rules(rules), budget(budget), pruning(pruning), breadth(breadth), start(start) {}

    Answer run(const TableState& position);

  private:
    struct Frame {
        TableState t;
        Duty duty;
        std::vector<SearchMove> moves;
        size_t next = 0;
    };

    Frame& frame(size_t depth);
    void expand(Frame& f);
    size_t bytes() const;
    bool outOfBudget();
    // The line of the moves on the stack, with the stock presses spelled out, played on the
    // position to check it; empty when the game refuses any step of it.
    std::vector<LineStep> line(const TableState& position, size_t depth) const;

    PlayRules rules;
    Budget budget;
    Pruning pruning;
    size_t breadth;
    Clock::time_point start;
    SeenPositions seen;
    std::vector<std::unique_ptr<Frame>> frames;
    std::vector<WasteTop> reach;
    long states = 0;
};

Search::Frame& Search::frame(size_t depth) {
    while (frames.size() <= depth) frames.push_back(std::make_unique<Frame>());
    return *frames[depth];
}

// The memory of positions and the frames of the deepest line, which only grow.
size_t Search::bytes() const {
    size_t total = seen.bytes();
    for (const std::unique_ptr<Frame>& f : frames) {
        total += sizeof(Frame) + f->moves.capacity() * sizeof(SearchMove);
        for (const Pile& pile : f->t.piles) total += pile.capacity() * sizeof(TableCard);
    }
    return total;
}

void Search::expand(Frame& f) {
    searchMoves(f.t, rules, f.duty, pruning, reach, f.moves);
    if (breadth > 0 && f.moves.size() > breadth) f.moves.resize(breadth);
    f.next = 0;
}

bool Search::outOfBudget() {
    if (states >= budget.maxStates) return true;
    if (states % CHECK_EVERY != 0) return false;
    if (budget.stop && budget.stop->load(std::memory_order_relaxed)) return true;
    return budget.time.count() > 0 && Clock::now() - start >= budget.time;
}

Answer Search::run(const TableState& position) {
    Answer answer;
    if (everyCardUp(position)) {
        answer.verdict = Verdict::Winnable;
        return answer;
    }
    if (collectFinishes(position)) {
        answer.verdict = Verdict::Winnable;
        answer.line.push_back({LineStep::Kind::Collect});
        return answer;
    }
    if (budget.stop && budget.stop->load(std::memory_order_relaxed)) return answer;
    Frame& root = frame(0);
    root.t = position;
    root.t.moveSteps.clear();
    root.t.dealRecord.clear();
    root.duty = {};
    seen.insert(positionKey(root.t, rules));
    states = 1;
    expand(root);

    size_t depth = 0;
    for (;;) {
        Frame& f = frame(depth);
        if (f.next == f.moves.size()) {
            if (depth == 0) {
                if (breadth == 0) answer.verdict = Verdict::Lost;
                break;
            }
            --depth;
            continue;
        }
        const SearchMove& move = f.moves[f.next++];
        Frame& child = frame(depth + 1);
        child.t = f.t;
        if (!playSearchMove(child.t, move, rules)) {
            assert(!"the search made a move the game refuses");
            continue;
        }
        if (collectFinishes(child.t)) {
            answer.line = line(position, depth);
            // A line the game would refuse proves nothing: rather no answer than a false one.
            assert(!answer.line.empty());
            if (!answer.line.empty()) answer.verdict = Verdict::Winnable;
            break;
        }
        child.duty = dutyAfter(move, rules, pruning);
        const uint64_t key = positionKey(child.t, rules);
        // The position met before free of any duty has had every move it offers tried.
        if (child.duty.kind != Duty::Kind::None && seen.contains(key)) continue;
        if (!seen.insert(keyWithDuty(key, child.t, child.duty))) continue;
        ++states;
        if (outOfBudget()) break;
        expand(child);
        ++depth;
    }
    answer.states = states;
    answer.memoryBytes = bytes();
    return answer;
}

std::vector<LineStep> Search::line(const TableState& position, size_t depth) const {
    std::vector<LineStep> steps;
    TableState t = position;
    for (size_t d = 0; d <= depth; ++d) {
        const Frame& f = *frames[d];
        const SearchMove& move = f.moves[f.next - 1];
        const int presses = move.fromPile == WASTE ? move.waste.presses : 0;
        for (int press = 0; press < presses; ++press) {
            steps.push_back(
                {t.piles[STOCK].empty() ? LineStep::Kind::Recycle : LineStep::Kind::Draw});
            apply(t, Step::stock(), rules);
        }
        steps.push_back(LineStep::move(move.fromPile, move.toPile, move.count));
        apply(t, Step::move(move.fromPile, move.toPile, move.count), rules);
    }
    steps.push_back({LineStep::Kind::Collect});
    TableState check = position;
    if (!playLine(check, steps, rules)) return {};
    return steps;
}

}  // namespace

// Narrow searches first: each tries the best two or three moves of every position only, and
// gets a share of the budget. Most wins the full search would find late, one of them finds at
// once, and where they find none they are over quickly, their trees being small.
Answer solve(const TableState& position, PlayRules rules, const Budget& budget, Pruning pruning) {
    struct Pass {
        size_t breadth;
        long shareOfStates;  // the budget's states divided by this
    };
    constexpr Pass PASSES[] = {{2, 8}, {3, 4}, {0, 1}};
    const Clock::time_point start = Clock::now();
    Answer answer;
    long states = 0;
    size_t memory = 0;
    for (const Pass& pass : PASSES) {
        Budget share = budget;
        share.maxStates = std::max(
            1L, std::min(budget.maxStates / pass.shareOfStates, budget.maxStates - states));
        Search search(rules, share, pruning, pass.breadth, start);
        answer = search.run(position);
        states += answer.states;
        memory = std::max(memory, answer.memoryBytes);
        if (answer.verdict == Verdict::Winnable) break;
    }
    answer.states = states;
    answer.memoryBytes = memory;
    answer.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return answer;
}

const char* verdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable:
            return "winnable";
        case Verdict::Lost:
            return "lost";
        case Verdict::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace solver
