// Shared helpers of the rule tests: tables from their text form, play rules, seeded deals.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "../GamePrinters.h"
#include "table/RestingPlace.h"
#include "table/TableDeal.h"
#include "table/TableState.h"
#include "table/TableStep.h"
#include "table/TableText.h"

namespace table {
// Failures show tables in their text form.
inline void PrintTo(const TableState& t, std::ostream* os) {
    *os << "\n" << printTable(t);
}
inline std::ostream& operator<<(std::ostream& os, const TableState& t) {
    return os << printTable(t);
}
}  // namespace table

namespace rulestest {

using namespace table;

constexpr PlayRules DRAW_ONE{DrawMode::One, PassLimit::Off};
constexpr PlayRules DRAW_THREE{DrawMode::Three, PassLimit::Off};
constexpr PlayRules DRAW_ONE_LIMITED{DrawMode::One, PassLimit::On};
constexpr PlayRules DRAW_THREE_LIMITED{DrawMode::Three, PassLimit::On};

inline TableState tableOf(const std::string& text) {
    const std::optional<TableState> t = parseTable(text);
    EXPECT_TRUE(t.has_value()) << "bad table text: " << text;
    return t.value_or(TableState{});
}

// Normalised text of a table given as text, for comparing with printTable of a result.
inline std::string textOf(const std::string& text) {
    return printTable(tableOf(text));
}

inline TableState seededDeal(long seed) {
    srand48(seed);
    TableState t = tableFromDeal(newDealRecord());
    dealCard(t);
    return t;
}

inline PokerData card(const char* text) {
    return parseCard(text).value().card;
}

// Where a motion sends its card, on the normal layout, in the table after the step.
inline engine::Vec2 flightEnd(const TableState& after, const Motion& m) {
    EXPECT_TRUE(m.moves) << "the card stays where it is";
    return restingPlace(after, LIST_XY_RIGHT, m.card).position;
}

}  // namespace rulestest
