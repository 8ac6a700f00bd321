// Depth-first search over the positions of a deal with a memory of the positions met, on a
// position of its own changed in place; the winning line is replayed through the game to be sure.
#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "solver/DeadPosition.h"
#include "solver/SearchMoves.h"
#include "solver/SeenPositions.h"
#include "table/TableStep.h"

namespace solver {

using namespace table;

namespace {

using Clock = std::chrono::steady_clock;

// How often, in positions, the search looks at the clock and the stop flag.
constexpr long CHECK_EVERY = 512;

// Room for the moves of the deepest lines most deals reach, made once: the move lists of all
// the positions on the line lie one after the other.
constexpr size_t MOVES_RESERVED = size_t{1} << 14;
constexpr size_t FRAMES_RESERVED = size_t{1} << 10;

// The auto-collect finishes from here: no face-down card in the tableau, each pile falls in rank
// from bottom to top, so the lowest card not yet up always lies free somewhere, and no suit
// misses a card below one still to go up (a position of fewer than 52 cards may).
bool collectFinishes(const SearchState& s) {
    if (s.hiddenCards() > 0) return false;
    std::array<int, SUIT_COUNT> highest{}, left{};
    auto count = [&](Card c) {
        const PokerData card = pokerOf(c);
        highest[card.suit] = std::max(highest[card.suit], card.rank);
        ++left[card.suit];
    };
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const SearchState::Pile& pile = s.pile(p);
        for (int i = 0; i < pile.size; ++i) {
            if (i > 0 && pile.cards[i] / SUIT_COUNT >= pile.cards[i - 1] / SUIT_COUNT) return false;
            count(pile.cards[i]);
        }
    }
    for (int i = 0; i < s.stockAt().cards; ++i) count(s.stockCard(i));
    for (int suit = 0; suit < SUIT_COUNT; ++suit) {
        if (left[suit] > 0 && highest[suit] - s.height(suit) != left[suit]) return false;
    }
    return true;
}

class Search {
  public:
    // `breadth` > 0 tries only that many of the best moves from each position: a search that
    // may miss wins and so proves nothing lost, but finds most wins far sooner.
    Search(PlayRules rules, const Budget& budget, Pruning pruning, size_t breadth,
           Clock::time_point start)
        : rules(rules), budget(budget), pruning(pruning), breadth(breadth), start(start) {
        moves.reserve(MOVES_RESERVED);
        frames.reserve(FRAMES_RESERVED);
        childKeys.reserve(MOVES_RESERVED);
    }

    Answer run(const TableState& position);

  private:
    // A position on the line being searched: its moves are moves[begin, end), `next` the next
    // to try; `undo` takes back the move that led to it.
    struct Frame {
        size_t begin = 0;
        size_t next = 0;
        SearchState::Undo undo;
    };

    // The keys of the position a move leads to, its own and under the move's duty: one for each
    // move in `moves`.
    struct ChildKey {
        uint64_t free;
        uint64_t withDuty;
        Duty duty;
    };

    // Puts the position's moves on the stack, the line one position deeper.
    void expand(SearchState& s, Duty duty, const SearchState::Undo& undo);
    ChildKey childKey(const SearchState& s, const SearchMove& m) const;
    bool metBefore(const ChildKey& k) const;
    // Remembers the position as met: false when it was met before.
    bool firstMeeting(const ChildKey& k);
    size_t bytes() const;
    bool outOfBudget();
    // The line of the moves on the stack, with the stock presses spelled out, played on the
    // position to check it; empty when the game refuses any step of it.
    std::vector<LineStep> line(const TableState& position) const;

    PlayRules rules;
    Budget budget;
    Pruning pruning;
    size_t breadth;
    Clock::time_point start;
    SeenPositions seen;
    std::vector<SearchMove> moves;
    std::vector<Frame> frames;
    ReachedTops reach;
    std::vector<ChildKey> childKeys;
    long states = 0;
};

// The moves of the position, less those whose positions were met before: the memory is asked
// about all of them at once, so that their lookups wait for memory together.
void Search::expand(SearchState& s, Duty duty, const SearchState::Undo& undo) {
    const size_t begin = moves.size();
    searchMoves(s, duty, pruning, reach, moves);
    if (breadth > 0 && moves.size() - begin > breadth) moves.resize(begin + breadth);
    for (size_t i = begin; i < moves.size(); ++i) {
        const SearchMove& m = moves[i];
        const SearchState::Undo u = s.play(m);
        childKeys.push_back(childKey(s, m));
        s.undo(m, u);
        seen.prefetch(childKeys.back().free);  // and the key under a duty: see keyWithDuty
    }
    size_t kept = begin;
    for (size_t i = begin; i < moves.size(); ++i) {
        if (metBefore(childKeys[i])) continue;
        moves[kept] = moves[i];
        childKeys[kept++] = childKeys[i];
    }
    moves.resize(kept);
    childKeys.resize(kept);
    frames.push_back({begin, begin, undo});
}

Search::ChildKey Search::childKey(const SearchState& s, const SearchMove& m) const {
    const uint64_t key = s.key();
    const Duty duty = dutyAfter(m, rules, pruning);
    return {key, keyWithDuty(key, s, duty), duty};
}

// The position met before free of any duty has had every move it offers tried.
bool Search::metBefore(const ChildKey& k) const {
    return (k.duty.kind != Duty::Kind::None && seen.contains(k.free)) || seen.contains(k.withDuty);
}

bool Search::firstMeeting(const ChildKey& k) {
    return (k.duty.kind == Duty::Kind::None || !seen.contains(k.free)) && seen.insert(k.withDuty);
}

// The memory of positions and the room for the deepest line, which only grow.
size_t Search::bytes() const {
    return seen.bytes() + moves.capacity() * sizeof(SearchMove) +
           frames.capacity() * sizeof(Frame) + childKeys.capacity() * sizeof(ChildKey) +
           sizeof(SearchState);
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
    SearchState s(position, rules);
    if (collectFinishes(s)) {
        answer.verdict = Verdict::Winnable;
        answer.line.push_back({LineStep::Kind::Collect});
        return answer;
    }
    if (budget.stop && budget.stop->load(std::memory_order_relaxed)) return answer;
    if (pruning == Pruning::On && isDead(s)) {
        // Lost at the root: the narrow searches pass it on to the full one, which says so.
        if (breadth == 0) answer.verdict = Verdict::Lost;
        answer.states = 1;
        return answer;
    }
    seen.insert(s.key());
    states = 1;
    expand(s, {}, {});

    for (;;) {
        Frame& f = frames.back();
        if (f.next == moves.size()) {
            if (frames.size() == 1) {
                if (breadth == 0) answer.verdict = Verdict::Lost;
                break;
            }
            const SearchState::Undo undo = f.undo;
            moves.resize(f.begin);
            childKeys.resize(f.begin);
            frames.pop_back();
            s.undo(moves[frames.back().next - 1], undo);
            continue;
        }
        const SearchMove move = moves[f.next];
        const ChildKey key = childKeys[f.next++];
        const SearchState::Undo undo = s.play(move);
        if (collectFinishes(s)) {
            answer.line = line(position);
            // A line the game would refuse proves nothing: rather no answer than a false one.
            assert(!answer.line.empty());
            if (!answer.line.empty()) answer.verdict = Verdict::Winnable;
            break;
        }
        if (!firstMeeting(key)) {
            s.undo(move, undo);
            continue;
        }
        ++states;
        if (outOfBudget()) break;
        // A card turned over is where a position most often shows itself dead; asked at every
        // position, the test would cost more than the positions it saves.
        if (pruning == Pruning::On && undo.turned && isDead(s)) {
            s.undo(move, undo);
            continue;
        }
        expand(s, key.duty, undo);
    }
    answer.states = states;
    answer.memoryBytes = bytes();
    return answer;
}

std::vector<LineStep> Search::line(const TableState& position) const {
    std::vector<LineStep> steps;
    TableState t = position;
    for (const Frame& f : frames) {
        const SearchMove& move = moves[f.next - 1];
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
