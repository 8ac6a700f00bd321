// The table's uses of the solver: the winnable deals the settings' switch asks for, the
// verdict on each deal the player is dealt (counted in the statistics), and the honest word
// when the game on the table can no longer be won. The searches run on a worker; every answer
// about the table is checked against the table as it is when the answer comes, and dropped
// when the table has changed meanwhile.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/SolverWorker.h"
#include "table/TableState.h"

class TableSolver {
  public:
    // What the table is to do when an answer comes in.
    struct Event {
        enum class Kind {
            // The deal just dealt is no proven win and nobody has touched it: deal this instead.
            Redeal,
            // The game on the table can no longer be won, nor after undoing what it keeps.
            CannotWin,
            // It cannot be won as it stands, but can after undoing `undos` steps.
            WinAfterUndo,
        };
        Kind kind = Kind::CannotWin;
        std::vector<PokerData> record;  // Redeal: the deal, and whether it counts as played
        bool counted = false;
        int undos = 0;  // WinAfterUndo
    };

    explicit TableSolver(solver::SolverWorker::Mode mode);

    // Whether the table's searches get a thread of their own, which only the host knows: the
    // desktop window and the phone give them one; the headless runner searches inline so that
    // a script runs the same every time, and the browser has no thread to give. Inline until
    // the host says otherwise; set before the first table is built.
    static void setSearchMode(solver::SolverWorker::Mode mode) { hostSearchMode = mode; }
    static solver::SolverWorker::Mode searchMode() { return hostSearchMode; }

    // The record of a new deal: with `winnableOnly`, a deal proven winnable under these rules
    // when one is ready, else the next one of the game's generator, to be checked while it is
    // dealt. Deals passed over are counted in skippedDeals.
    std::vector<PokerData> newDealRecord(table::PlayRules rules, bool winnableOnly);
    // A deal was laid out on the table, whose `version` is now this. `counted`: a new deal the
    // statistics count as played, whose verdict they note too.
    void dealt(const table::TableState& t, table::PlayRules rules, uint64_t version,
               bool winnableOnly, bool counted);
    // The player asks for a hint, or has made no progress for a while: if the game on the table
    // is lost, an event says so.
    void ask(const table::TableState& t, table::PlayRules rules, uint64_t version);
    // The switch was turned: on, a winnable deal is got ready for the next new game.
    void winnableOnlyChanged(bool on, table::PlayRules rules);
    // The answers come in; `t` and `version` are the table's now.
    std::vector<Event> poll(const table::TableState& t, table::PlayRules rules, uint64_t version,
                            bool winnableOnly);

    // Deals of the generator passed over for the deal on the table.
    int skippedDeals() const { return skipped; }
    // Searches queued or under way.
    size_t pending() const { return worker.pending(); }

  private:
    static inline solver::SolverWorker::Mode hostSearchMode = solver::SolverWorker::Mode::Inline;

    // A deal of the generator under test: the one on the table, or one got ready for later.
    struct Candidate {
        solver::SolverWorker::Ticket ticket = 0;
        std::vector<PokerData> record;
        table::PlayRules rules;
        int skipped = 0;  // deals passed over before this one
    };
    struct Ready {
        std::vector<PokerData> record;
        table::PlayRules rules;
        int skipped = 0;
    };
    // The position on the table, or the one some undos back, asked about.
    struct Question {
        solver::SolverWorker::Ticket ticket = 0;
        uint64_t version = 0;
        int undos = 0;
    };

    solver::Budget budget() const;
    solver::SolverWorker::Ticket submitDeal(const std::vector<PokerData>& record,
                                            table::PlayRules rules);
    void prepare(table::PlayRules rules, int skippedBefore);
    void answerOnTable(const solver::Answer& a, table::PlayRules rules, uint64_t version,
                       bool winnableOnly, std::vector<Event>& events);
    void answerPreparing(const solver::Answer& a);
    void answerQuestion(const solver::Answer& a, const table::TableState& t, table::PlayRules rules,
                        std::vector<Event>& events);
    void askAfterUndos(const table::TableState& t, table::PlayRules rules, uint64_t version,
                       int undos);

    solver::SolverWorker worker;
    const bool threaded;
    // The deal on the table while its verdict is awaited.
    struct OnTable {
        Candidate deal;
        uint64_t version = 0;   // the table's version as it was dealt
        bool filtered = false;  // dealt with the switch on: one proven no win is dealt again
        bool counted = false;   // its verdict goes into the statistics
    };
    std::optional<OnTable> onTable;
    // The deal newDealRecord handed out ready, proven winnable, until it is dealt.
    std::optional<std::vector<PokerData>> handedOut;
    std::optional<Candidate> preparing;
    std::optional<Ready> ready;
    std::optional<Question> question;
    std::optional<uint64_t> askedVersion;  // each version of the table is asked about once
    int skipped = 0;
};
