// The table value written as JSON and read back through the rules' checks: every position of
// seeded random play comes back equal and passes, and each kind of damage is refused.
#include <gmock/gmock.h>

#include <climits>

#include <functional>
#include <nlohmann/json.hpp>

#include "../table/RandomPlay.h"
#include "table/TableCheck.h"
#include "tools/TableJson.h"

namespace rulestest {
namespace {

using nlohmann::json;

std::optional<TableState> roundTrip(const TableState& t, PlayRules rules, std::string& problem) {
    // Through the text, as the file holds it.
    return tableFromJson(json::parse(tableToJson(t).dump()), rules, problem);
}

// Positions of seeded random play under each rule set, every few accepted steps.
template <class Visit>
void forRandomPositions(int deals, Visit visit) {
    std::mt19937 rng(20240718);
    for (long seed = 0; seed < deals; ++seed) {
        const PlayRules rules = ALL_RULES[seed % 4];
        TableState t = seededDeal(seed);
        visit(t, rules, seed);
        for (int i = 0, accepted = 0; i < 300 && !t.isGameOver; ++i) {
            if (apply(t, randomStep(t, rng), rules).accepted && ++accepted % 5 == 0) {
                visit(t, rules, seed);
            }
        }
        visit(t, rules, seed);
    }
}

TEST(TableJson, EveryPositionOfRandomPlayComesBackEqualAndPassesTheChecks) {
    int positions = 0, withHistory = 0;
    forRandomPositions(60, [&](const TableState& t, PlayRules rules, long seed) {
        std::string problem;
        const std::optional<TableState> back = roundTrip(t, rules, problem);
        ASSERT_TRUE(back) << "seed " << seed << ": " << problem << "\n" << t;
        ASSERT_EQ(*back, t) << "seed " << seed;
        ++positions;
        withHistory += t.moveSteps.size() > 5;
    });
    EXPECT_GT(positions, 1500);
    EXPECT_GT(withHistory, positions / 3) << "the positions hardly carry an undo history";
}

MoveStepData& oldest(TableState& t, bool (*pred)(const MoveStepData&)) {
    return *std::find_if(t.moveSteps.begin(), t.moveSteps.end(), pred);
}

Pile& longTableauPile(TableState& t) {
    return *std::find_if(t.piles.begin(), t.piles.begin() + 7,
                         [](const Pile& p) { return p.size() >= 3; });
}

struct Damage {
    const char* name;
    std::function<void(TableState&)> apply;
    const char* reason;     // part of the problem reported
    bool onUndone = false;  // damage to the position with its latest three steps undone
};

TEST(TableJson, DamagedTablesAreRefusedWithTheirReason) {
    const Damage cases[] = {
        {"a card twice", [](TableState& t) { t.piles[STOCK].push_back(t.piles[WASTE].back()); },
         "lies twice"},
        {"a card lost", [](TableState& t) { t.piles[STOCK].pop_back(); }, "missing"},
        {"deal record short", [](TableState& t) { t.dealRecord.pop_back(); }, "deal record is not"},
        {"deal record repeats", [](TableState& t) { t.dealRecord[0] = t.dealRecord[1]; },
         "deal record repeats"},
        {"tableau top face down", [](TableState& t) { longTableauPile(t).back().isOpen = false; },
         "top is face down"},
        {"face-down over face-up",
         [](TableState& t) {
             Pile& p = longTableauPile(t);
             p[0].isOpen = true;
             p[1].isOpen = false;
         },
         "face-down tableau card"},
        {"waste face down", [](TableState& t) { t.piles[WASTE].back().isOpen = false; },
         "waste card"},
        {"negative score", [](TableState& t) { t.score = -5; }, "score"},
        // The next step's points would overflow these.
        {"the score at an int's most", [](TableState& t) { t.score = INT_MAX; },
         "beyond what play"},
        {"the steps at an int's most", [](TableState& t) { t.steps = INT_MAX; },
         "beyond what play"},
        {"the draws at an int's least", [](TableState& t) { t.drawsLeft = INT_MIN; },
         "beyond what play"},
        {"the passes at an int's least", [](TableState& t) { t.passesLeft = INT_MIN; },
         "beyond what play"},
        {"draws above the deal's", [](TableState& t) { t.drawsLeft = DRAWS_AT_DEAL + 1; },
         "above its deal value"},
        {"passes above the deal's", [](TableState& t) { t.passesLeft = PASSES_AT_DEAL + 1; },
         "above its deal value"},
        {"more draws left than the draws on record allow",
         [](TableState& t) {
             t.drawsLeft = DRAWS_AT_DEAL + 1 -
                           static_cast<int>(std::count_if(
                               t.moveSteps.begin(), t.moveSteps.end(),
                               [](const MoveStepData& r) { return r.fromPile == STOCK; }));
         },
         "undo record back breaks a rule: a stock counter"},
        {"fewer steps than records", [](TableState& t) { t.steps = 3; }, "fewer steps"},
        {"over without the win", [](TableState& t) { t.isGameOver = true; }, "game-over flag"},
        {"the oldest turned-up record says it turned nothing",
         [](TableState& t) {
             oldest(t, [](const MoveStepData& r) { return r.openedCard; }).openedCard = false;
         },
         "undo record"},
        {"the oldest draw drew one more",
         [](TableState& t) {
             oldest(t, [](const MoveStepData& r) { return r.fromPile == STOCK; }).count += 1;
         },
         "undo record"},
        {"the oldest recycle turned round",
         [](TableState& t) {
             MoveStepData& r = oldest(t, [](const MoveStepData& r) { return r.fromPile == WASTE; });
             std::swap(r.fromPile, r.toPile);
         },
         "undo record"},
        {"a record from nowhere",
         [](TableState& t) {
             t.moveSteps.push_back({13, 0, false, 1});
         },
         "does not fit"},
        {"an undone step from nowhere",
         [](TableState& t) {
             t.redoSteps.push_back({13, 0, false, 1});
         },
         "redo record", true},
        {"the oldest undone step turned round",
         [](TableState& t) { std::swap(t.redoSteps.front().fromPile, t.redoSteps.front().toPile); },
         "redo record", true},
        {"the oldest undone step moved one card more",
         [](TableState& t) { t.redoSteps.front().count += 1; }, "redo record", true},
    };
    for (const PlayRules rules : ALL_RULES) {
        const TableState base = richPosition(rules);
        TableState undone = base;
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(apply(undone, Step::undo(), rules).accepted);
        ASSERT_EQ(brokenRule(base, rules), "");
        ASSERT_EQ(brokenRule(undone, rules), "");
        for (const Damage& d : cases) {
            SCOPED_TRACE(d.name);
            TableState t = d.onUndone ? undone : base;
            d.apply(t);
            std::string problem;
            EXPECT_FALSE(roundTrip(t, rules, problem)) << t;
            EXPECT_THAT(problem, ::testing::HasSubstr(d.reason));
        }
    }
}

// Cards that could lie so in some deal, but not in the one the record holds.
TEST(TableJson, TheTableMustBeTheDealItsRecordHolds) {
    const TableState dealt = seededDeal(3);
    ASSERT_EQ(brokenRule(dealt, DRAW_ONE), "");
    TableState t = dealt;
    std::swap(t.piles[6][0], t.piles[STOCK][0]);
    EXPECT_EQ(brokenRule(t, DRAW_ONE), "a face-down tableau card is not as dealt");
    t = dealt;
    std::swap(t.piles[0].back(), t.piles[1].back());
    EXPECT_EQ(brokenRule(t, DRAW_ONE), "no step was taken, yet the piles are not the deal");
}

TEST(TableJson, AHistoryPlayedUnderOtherStockRulesIsRefused) {
    const TableState three = richPosition(DRAW_THREE);
    EXPECT_NE(brokenRule(three, DRAW_ONE), "") << "draws of three read as draw-one play";
}

TEST(TableJson, MalformedFieldsAreRefused) {
    const json good = tableToJson(richPosition(DRAW_ONE));
    const std::pair<const char*, std::function<void(json&)>> cases[] = {
        {"not an object", [](json& j) { j = json::array(); }},
        {"score missing", [](json& j) { j.erase("score"); }},
        {"score a string", [](json& j) { j["score"] = "15"; }},
        {"score a fraction", [](json& j) { j["score"] = 1.5; }},
        {"steps beyond an int", [](json& j) { j["steps"] = 4294967296LL; }},
        {"steps far beyond an int", [](json& j) { j["steps"] = 18446744073709551615ULL; }},
        {"over a number", [](json& j) { j["isGameOver"] = 0; }},
        {"twelve piles", [](json& j) { j["piles"].erase(12); }},
        {"a pile a number", [](json& j) { j["piles"][3] = 7; }},
        {"a card that is none", [](json& j) { j["piles"][12] = "#Z9"; }},
        {"a record of three",
         [](json& j) {
             j["moveSteps"][0] = {12, 11, false};
         }},
        {"a record's flag a number", [](json& j) { j["moveSteps"][0][2] = 0; }},
        {"deal record face down",
         [](json& j) { j["dealRecord"] = "#" + j["dealRecord"].get<std::string>(); }},
        {"deal record a list", [](json& j) { j["dealRecord"] = json::array(); }},
    };
    std::string problem;
    ASSERT_TRUE(tableFromJson(good, DRAW_ONE, problem)) << problem;
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        json j = good;
        damage(j);
        EXPECT_FALSE(tableFromJson(j, DRAW_ONE, problem));
        EXPECT_NE(problem, "");
    }
}

}  // namespace
}  // namespace rulestest
