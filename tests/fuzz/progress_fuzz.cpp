// Fuzzes the kept game's reader: any bytes are either refused with a reason or give a game
// that writes back as itself and plays on under its own rules without breaking one: every
// undo back through its history, then steps of every kind, the table checked after each.
// Mutated files seldom keep their check, so the table inside is also read on its own, under
// each of the stock rules, to reach the table's reader and its checks as deep as they go.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "table/TableCheck.h"
#include "table/TableStep.h"
#include "tools/GameInProgress.h"
#include "tools/JsonFields.h"
#include "tools/TableJson.h"

namespace {

void playOn(table::TableState t, table::PlayRules rules, const uint8_t* data, size_t size) {
    const auto check = [&t, rules] {
        if (!table::brokenRule(t, rules).empty()) __builtin_trap();
    };
    while (!t.moveSteps.empty()) {
        if (!table::apply(t, table::Step::undo(), rules).accepted) __builtin_trap();
        check();
    }
    // The input's own bytes choose the steps, so the fuzzer steers the play too. Collecting
    // waits for a counted step, as the auto-collect button does.
    for (size_t i = 0; i < size && i < 64; ++i) {
        const int b = data[i];
        table::Step step = table::Step::move(b % 13, (b / 13) % 13, 1 + b % 3);
        if (b % 8 == 0) step = table::Step::stock();
        if (b % 8 == 1 && t.steps > 0) step = table::Step::collect();
        if (b % 8 == 2) step = table::Step::redo();
        if (b % 8 == 3) step = table::Step::undo();
        if (table::apply(t, step, rules).accepted) check();
    }
}

// Any table the reader accepts writes back as itself and plays on.
void readTableAlone(std::string_view bytes, const uint8_t* data, size_t size) {
    std::string error;
    const std::optional<nlohmann::json> j =
        engine::parseBoundedJson(bytes, engine::kSmallFileJson, error);
    const nlohmann::json* inner = j ? table::field(*j, "table") : nullptr;
    if (!inner) return;
    constexpr table::PlayRules rules[] = {{table::DrawMode::One, table::PassLimit::Off},
                                          {table::DrawMode::Three, table::PassLimit::Off},
                                          {table::DrawMode::One, table::PassLimit::On},
                                          {table::DrawMode::Three, table::PassLimit::On}};
    for (const table::PlayRules r : rules) {
        std::string problem;
        const std::optional<table::TableState> t = table::tableFromJson(*inner, r, problem);
        if (!t) {
            if (problem.empty()) __builtin_trap();
            continue;
        }
        const std::optional<table::TableState> again =
            table::tableFromJson(table::tableToJson(*t), r, problem);
        if (!again || !(*again == *t)) __builtin_trap();
        playOn(*t, r, data, size);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readTableAlone(bytes, data, size);
    std::string problem;
    const std::optional<GameInProgress> game = GameInProgress::fromBytes(bytes, problem);
    if (!game) {
        if (problem.empty()) __builtin_trap();
        return 0;
    }
    const std::string written = game->toBytes();
    const std::optional<GameInProgress> again = GameInProgress::fromBytes(written, problem);
    if (!again || !(*again == *game) || again->toBytes() != written) __builtin_trap();
    playOn(game->table, game->rules, data, size);
    return 0;
}
