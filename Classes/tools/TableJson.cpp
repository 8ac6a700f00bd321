// Writing the table value as JSON, and reading it back field by field, every type checked
// before use, then through the rules' checks.
#include "tools/TableJson.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "table/TableCheck.h"
#include "table/TableText.h"
#include "tools/JsonFields.h"

namespace table {

namespace {

using nlohmann::json;

std::optional<int> asInt(const json* v) {
    return intIn(v, INT_MIN, INT_MAX);
}

std::optional<MoveStepData> asRecord(const json& v) {
    if (!v.is_array() || v.size() != 4) return std::nullopt;
    const std::optional<int> from = asInt(&v[0]), to = asInt(&v[1]), count = asInt(&v[3]);
    const std::optional<bool> opened = boolOf(&v[2]);
    if (!from || !to || !opened || !count) return std::nullopt;
    return MoveStepData{*from, *to, *opened, *count};
}

bool readPiles(const json* v, TableState& t) {
    if (!v || !v->is_array() || v->size() != PILE_COUNT) return false;
    for (int p = 0; p < PILE_COUNT; ++p) {
        const json& text = (*v)[static_cast<size_t>(p)];
        if (!text.is_string()) return false;
        std::optional<Pile> pile = parsePile(text.get_ref<const std::string&>());
        if (!pile) return false;
        t.piles[p] = std::move(*pile);
    }
    return true;
}

bool readHistory(const json* v, std::vector<MoveStepData>& history) {
    if (!v || !v->is_array()) return false;
    for (const json& r : *v) {
        const std::optional<MoveStepData> record = asRecord(r);
        if (!record) return false;
        history.push_back(*record);
    }
    return true;
}

json historyJson(const std::vector<MoveStepData>& history) {
    json records = json::array();
    for (const MoveStepData& r : history)
        records.push_back({r.fromPile, r.toPile, r.openedCard, r.count});
    return records;
}

// The deal record's cards are written face up; a face-down mark there is damage.
bool readDeal(const json* v, TableState& t) {
    if (!v || !v->is_string()) return false;
    const std::optional<Pile> deal = parsePile(v->get_ref<const std::string&>());
    if (!deal) return false;
    for (const TableCard& c : *deal) {
        if (!c.isOpen) return false;
        t.dealRecord.push_back(c.card);
    }
    return true;
}

}  // namespace

json tableToJson(const TableState& t) {
    json piles = json::array();
    for (const Pile& pile : t.piles) piles.push_back(pileText(pile));
    Pile deal;
    for (const PokerData& c : t.dealRecord) deal.push_back({c, true});
    return {{"piles", piles},
            {"score", t.score},
            {"steps", t.steps},
            {"drawsLeft", t.drawsLeft},
            {"passesLeft", t.passesLeft},
            {"isGameOver", t.isGameOver},
            {"moveSteps", historyJson(t.moveSteps)},
            {"redoSteps", historyJson(t.redoSteps)},
            {"dealRecord", pileText(deal)}};
}

std::optional<TableState> tableFromJson(const json& j, PlayRules rules, std::string& problem) {
    TableState t;
    const std::optional<int> score = asInt(field(j, "score")), steps = asInt(field(j, "steps")),
                             draws = asInt(field(j, "drawsLeft")),
                             passes = asInt(field(j, "passesLeft"));
    const std::optional<bool> over = boolOf(field(j, "isGameOver"));
    if (!score || !steps || !draws || !passes || !over) {
        problem = "a figure of the table is missing or not a number";
        return std::nullopt;
    }
    if (!readPiles(field(j, "piles"), t)) {
        problem = "the piles are not 13 lists of cards";
        return std::nullopt;
    }
    if (!readHistory(field(j, "moveSteps"), t.moveSteps)) {
        problem = "the undo records are not [from, to, opened, count] lists";
        return std::nullopt;
    }
    // Files from before redo have none; a redo that no longer fits is refused by the rules.
    if (const json* redo = field(j, "redoSteps"); redo && !readHistory(redo, t.redoSteps)) {
        problem = "the redo records are not [from, to, opened, count] lists";
        return std::nullopt;
    }
    if (!readDeal(field(j, "dealRecord"), t)) {
        problem = "the deal record is not a list of cards";
        return std::nullopt;
    }
    t.score = *score;
    t.steps = *steps;
    t.drawsLeft = *draws;
    t.passesLeft = *passes;
    t.isGameOver = *over;
    problem = brokenRule(t, rules);
    if (!problem.empty()) return std::nullopt;
    return t;
}

}  // namespace table
