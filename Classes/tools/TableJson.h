// The table value as JSON and back, for the game kept between launches: piles and the deal
// record in the cards' text form, the figures by their names, the undo records in order.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "table/TableState.h"

namespace table {

// {"piles": ["#K2 Q1", ... 13], "score", "steps", "drawsLeft", "passesLeft", "isGameOver",
//  "moveSteps": [[fromPile, toPile, openedCard, count], ...], "dealRecord": "A0 K3 ... 52"}
nlohmann::json tableToJson(const TableState& t);

// The table, or nothing and the reason in `problem`: a field missing or of another type, a
// number beyond an int, a card that is none, or a table that breaks a rule of play under
// `rules` (see brokenRule).
std::optional<TableState> tableFromJson(const nlohmann::json& j, PlayRules rules,
                                        std::string& problem);

}  // namespace table
