// The position, the rules and the budget of --solve, and the JSON line of its answer.
#include "host/SolveCommand.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "host/LineReader.h"
#include "solver/Solver.h"
#include "table/TableCheck.h"
#include "table/TableDeal.h"
#include "table/TableText.h"

namespace host {

namespace {

// Enough for nearly every deal (the rest are a few in a thousand), little enough to wait for.
solver::Budget commandBudget() {
    solver::Budget budget;
    budget.maxStates = 2'000'000;
    budget.time = std::chrono::seconds(10);
    return budget;
}

// The deal Play makes from the generator just seeded with srand48(seed).
table::TableState seededDeal(long seed) {
    srand48(seed);
    table::TableState t = table::tableFromDeal(table::newDealRecord());
    table::dealCard(t);
    return t;
}

// A table's text takes a few hundred bytes: far more is no table.
constexpr LineReader::Limits TABLE_LIMITS{size_t{4} << 10, size_t{16} << 10};

// The table on standard input, checked as the kept game is, or nothing and why not in
// `problem`. Its counters matter only with --passes, which sets them anew, so they are
// checked as play without a limit leaves them.
std::optional<table::TableState> readTable(std::istream& in, table::DrawMode draw,
                                           std::string& problem) {
    LineReader reader(in, TABLE_LIMITS);
    std::string text, line;
    for (LineReader::Result r; (r = reader.next(line)) != LineReader::Result::End;) {
        if (r != LineReader::Result::Line) {
            problem = "the table on stdin: " + reader.problem(r, line);
            return std::nullopt;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line + '\n';
    }
    std::optional<table::TableState> t = table::parseTable(text);
    if (!t || text.find_first_not_of(" \t\n") == std::string::npos) {
        problem =
            "--solve without --seed reads a table in its text form on stdin, for "
            "example \"0: #K2 Q1 7: A0 ...\" with the 52 cards";
        return std::nullopt;
    }
    if (std::string broken = table::brokenPosition(*t, {draw, table::PassLimit::Off});
        !broken.empty()) {
        problem = "the table on stdin cannot come from play: " + broken;
        return std::nullopt;
    }
    return t;
}

}  // namespace

int runSolve(const CommandLine& options, std::istream& in, std::ostream& out, std::ostream& err) {
    table::PlayRules rules;
    rules.draw = options.draw.value_or(1) == 3 ? table::DrawMode::Three : table::DrawMode::One;
    table::TableState position;
    if (options.seed) {
        position = seededDeal(*options.seed);
    } else {
        std::string problem;
        const std::optional<table::TableState> read = readTable(in, rules.draw, problem);
        if (!read) {
            err << "klondike: " << problem << '\n';
            return 2;
        }
        position = *read;
    }
    if (options.passes) {
        // The game counts draws in draw-one play: a deal's 24 are one pass through its stock.
        rules.passes = table::PassLimit::On;
        position.passesLeft = *options.passes;
        position.drawsLeft = *options.passes * table::DRAWS_AT_DEAL;
    }

    const solver::Answer answer = solver::solve(position, rules, commandBudget());
    nlohmann::json line = nlohmann::json::object();
    line["seed"] = options.seed ? nlohmann::json(*options.seed) : nlohmann::json(nullptr);
    line["verdict"] = solver::verdictName(answer.verdict);
    line["moves"] = nlohmann::json::array();
    for (const solver::LineStep& step : answer.line)
        line["moves"].push_back(solver::notation(step));
    line["states"] = answer.states;
    line["ms"] = static_cast<double>(static_cast<long>(answer.ms * 1000)) / 1000;
    out << line.dump() << '\n';
    return 0;
}

}  // namespace host
