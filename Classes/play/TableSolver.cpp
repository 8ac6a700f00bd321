// The deals the switch lets through, the verdicts the statistics count, and the questions about
// the table, each waiting for its answer from the worker.
#include "play/TableSolver.h"

#include "table/TableDeal.h"
#include "table/TableStep.h"
#include "tools/WinnableDeals.h"

namespace {

// Enough for nearly every deal in a fraction of a second; a deal it cannot decide counts as no
// proven win. On a worker thread a slow device also stops at the time limit; inline (headless,
// where the answer must be the same every run) only the positions count.
constexpr long kStates = 300'000;
constexpr auto kTime = std::chrono::seconds(2);
// Undos looked back through for a position that can still be won.
constexpr int kMostUndos = 30;

bool isWinnable(const solver::Answer& a) {
    return a.verdict == solver::Verdict::Winnable;
}

}  // namespace

TableSolver::TableSolver(solver::SolverWorker::Mode mode)
    : worker(mode), threaded(mode == solver::SolverWorker::Mode::Thread) {}

solver::Budget TableSolver::budget() const {
    solver::Budget b;
    b.maxStates = kStates;
    if (threaded) b.time = kTime;
    return b;
}

solver::SolverWorker::Ticket TableSolver::submitDeal(const std::vector<PokerData>& record,
                                                     table::PlayRules rules) {
    table::TableState t = table::tableFromDeal(record);
    table::dealCard(t);
    return worker.submit(t, rules, budget());
}

std::vector<PokerData> TableSolver::newDealRecord(table::PlayRules rules, bool winnableOnly) {
    handedOut.reset();
    skipped = 0;
    if (winnableOnly && ready && ready->rules == rules) {
        handedOut = ready->record;
        skipped = ready->skipped;
        ready.reset();
        return *handedOut;
    }
    return table::newDealRecord();
}

void TableSolver::dealt(const table::TableState& t, table::PlayRules rules, uint64_t version,
                        bool winnableOnly, bool counted) {
    if (onTable) worker.cancel(onTable->deal.ticket);
    onTable.reset();
    const bool provenWinnable = handedOut && *handedOut == t.dealRecord;
    handedOut.reset();
    if (provenWinnable) {
        if (counted) WinnableDeals::countDeal(rules.draw == table::DrawMode::Three, true);
        prepare(rules, 0);
        return;
    }
    if (!counted && !winnableOnly) return;
    onTable = OnTable{{submitDeal(t.dealRecord, rules), t.dealRecord, rules, skipped},
                      version,
                      winnableOnly,
                      counted};
}

void TableSolver::prepare(table::PlayRules rules, int skippedBefore) {
    if (ready || preparing) return;
    const std::vector<PokerData> record = table::newDealRecord();
    preparing = Candidate{submitDeal(record, rules), record, rules, skippedBefore};
}

void TableSolver::winnableOnlyChanged(bool on, table::PlayRules rules) {
    if (on) {
        prepare(rules, 0);
        return;
    }
    if (preparing) worker.cancel(preparing->ticket);
    preparing.reset();
    ready.reset();
}

void TableSolver::ask(const table::TableState& t, table::PlayRules rules, uint64_t version) {
    if (askedVersion == version) return;
    askedVersion = version;
    if (question) worker.cancel(question->ticket);
    question = Question{worker.submit(t, rules, budget()), version, 0};
}

void TableSolver::askAfterUndos(const table::TableState& t, table::PlayRules rules,
                                uint64_t version, int undos) {
    table::TableState earlier = t;
    for (int i = 0; i < undos; ++i) table::apply(earlier, table::Step::undo(), rules);
    question = Question{worker.submit(earlier, rules, budget()), version, undos};
}

std::vector<TableSolver::Event> TableSolver::poll(const table::TableState& t,
                                                  table::PlayRules rules, uint64_t version,
                                                  bool winnableOnly) {
    // Questions about a table that has changed since are no longer worth a search.
    if (question && question->version != version) {
        worker.cancel(question->ticket);
        question.reset();
    }
    // A deal got ready under other rules, or after the switch was turned off, would not do.
    if ((preparing && preparing->rules != rules) || (ready && ready->rules != rules) ||
        !winnableOnly) {
        if (preparing) worker.cancel(preparing->ticket);
        preparing.reset();
        ready.reset();
    }
    // A game resumed, or the rules changed: the next new game's deal is got ready meanwhile.
    if (winnableOnly && !onTable) prepare(rules, 0);
    std::vector<Event> events;
    for (const auto& [ticket, answer] : worker.finished()) {
        if (onTable && ticket == onTable->deal.ticket) {
            answerOnTable(answer, rules, version, winnableOnly, events);
        } else if (preparing && ticket == preparing->ticket) {
            answerPreparing(answer);
        } else if (question && ticket == question->ticket) {
            answerQuestion(answer, t, rules, events);
        }
    }
    return events;
}

void TableSolver::answerOnTable(const solver::Answer& a, table::PlayRules rules, uint64_t version,
                                bool winnableOnly, std::vector<Event>& events) {
    const OnTable deal = *onTable;
    onTable.reset();
    const bool decided = a.verdict != solver::Verdict::Unknown;
    const bool untouched = version == deal.version;
    if (deal.filtered && !isWinnable(a) && untouched) {
        // Passed over before any step: not played, not counted; the next one takes its place.
        skipped = deal.deal.skipped + 1;
        events.push_back({Event::Kind::Redeal, table::newDealRecord(), deal.counted, 0});
        return;
    }
    if (deal.counted && decided) {
        WinnableDeals::countDeal(deal.deal.rules.draw == table::DrawMode::Three, isWinnable(a));
    }
    if (winnableOnly) prepare(rules, 0);
}

void TableSolver::answerPreparing(const solver::Answer& a) {
    Candidate done = *preparing;
    preparing.reset();
    if (isWinnable(a)) {
        ready = Ready{done.record, done.rules, done.skipped};
        return;
    }
    prepare(done.rules, done.skipped + 1);
}

void TableSolver::answerQuestion(const solver::Answer& a, const table::TableState& t,
                                 table::PlayRules rules, std::vector<Event>& events) {
    const Question asked = *question;
    question.reset();
    if (asked.undos == 0) {
        // Nothing to say about a game that can be won, or that the search could not decide.
        if (a.verdict != solver::Verdict::Lost) return;
    } else if (isWinnable(a)) {
        events.push_back({Event::Kind::WinAfterUndo, {}, false, asked.undos});
        return;
    }
    const int next = asked.undos + 1;
    if (next <= kMostUndos && next <= static_cast<int>(t.moveSteps.size())) {
        askAfterUndos(t, rules, asked.version, next);
        return;
    }
    events.push_back({Event::Kind::CannotWin, {}, false, 0});
}
