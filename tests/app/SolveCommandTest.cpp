// --solve as a function: the position it solves, the rules it solves it under, the JSON line
// it prints, and how it refuses a position it cannot read.
#include "host/SolveCommand.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

namespace {

struct Outcome {
    int code = 0;
    std::string out;
    std::string err;
};

Outcome solveWith(std::vector<std::string> args, const std::string& stdinText) {
    args.insert(args.begin(), "--solve");
    const CommandLineParse parsed = parseCommandLine(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    std::istringstream in(stdinText);
    std::ostringstream out, err;
    Outcome run;
    run.code = host::runSolve(*parsed.options, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

nlohmann::json answerOf(const Outcome& run) {
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line";
    return nlohmann::json::parse(run.out);
}

// Whole tables near their end: two long runs, suits 2 and 3 up to their twos and the rest of
// them in the stock; the ace of suit 0 lies face down under a two.
const std::string kRuns =
    "0: K0 Q1 J0 T1 90 81 70 61 50 41\n2: K1 Q0 J1 T0 91 80 71 60 51 40\n9: A2 22\n10: A3 23\n";
const std::string kHigh =
    "#32 #42 #52 #62 #72 #82 #92 #T2 #J2 #Q2 #K2 #33 #43 #53 #63 #73 #83 #93 #T3 #J3";

// The two of suit 1 goes up, the ace turns and the auto-collect does the rest.
const std::string kTwoToGoUp =
    kRuns + "1: #A0 21\n3: 31\n8: A1\n12: " + kHigh + " #Q3 #K3 #30 #20\n";
// The three of suit 1 takes the two off the ace; it is the stock's third card, three draws away
// in draw-one play, the first draw's top in draw-three play.
const std::string kThirdCard = kRuns + "1: #A0 20\n8: A1 21\n12: #30 " + kHigh + " #31 #Q3 #K3\n";

TEST(SolveCommand, APositionOnStdinGetsItsVerdictAndLineAsOneJsonLine) {
    const nlohmann::json a = answerOf(solveWith({}, kTwoToGoUp));
    EXPECT_TRUE(a["seed"].is_null());
    EXPECT_EQ(a["verdict"], "winnable");
    EXPECT_EQ(a["moves"], nlohmann::json::array({"move 1 8 1", "collect"}));
    EXPECT_EQ(a["states"], 1);
    EXPECT_TRUE(a["ms"].is_number());

    const nlohmann::json lost = answerOf(solveWith({"--passes", "0"}, kThirdCard));
    EXPECT_EQ(lost["verdict"], "lost");
    EXPECT_EQ(lost["moves"], nlohmann::json::array());
}

TEST(SolveCommand, PassesAreCountedAsTheGameCountsThem) {
    // Draw-one play counts draws, 24 to a pass: one pass is plenty for three draws.
    EXPECT_EQ(answerOf(solveWith({"--passes", "1"}, kThirdCard))["verdict"], "winnable");
    EXPECT_EQ(answerOf(solveWith({"--passes", "0"}, kThirdCard))["verdict"], "lost");
    EXPECT_EQ(answerOf(solveWith({}, kThirdCard))["verdict"], "winnable") << "no limit";
    // Draw-three play counts passes: the first draw shows the three, if a pass is left.
    EXPECT_EQ(answerOf(solveWith({"--draw", "3", "--passes", "1"}, kThirdCard))["verdict"],
              "winnable");
    EXPECT_EQ(answerOf(solveWith({"--draw", "3", "--passes", "0"}, kThirdCard))["verdict"], "lost");
}

TEST(SolveCommand, TheSeedsDealIsSolvedAndNamed) {
    const nlohmann::json a = answerOf(solveWith({"--seed", "1"}, "ignored"));
    EXPECT_EQ(a["seed"], 1);
    EXPECT_EQ(a["verdict"], "winnable");
    EXPECT_EQ(a["moves"].back(), "collect");
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

std::string deckInOrderOn(int pile) {
    std::string text = std::to_string(pile) + ":";
    for (const char suit : std::string("0123")) {
        for (const char rank : std::string("A23456789TJQK")) {
            text += std::string(" ") + rank + suit;
        }
    }
    return text;
}

// A table the game would refuse is refused with one line naming why, and nothing solved.
TEST(SolveCommand, TablesThatCannotBeReadOrPlayedExitTwoWithOneLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"empty input", "", "reads a table"},
        {"blank lines", "\n \n\t\n", "reads a table"},
        {"not a card", "0: #Z9", "reads a table"},
        {"no such pile", "14: A0", "reads a table"},
        {"a card twice", kThirdCard + "3: A1", "twice"},
        {"a card missing", replaced(kThirdCard, "#30 ", ""), "missing"},
        {"a king alone on a foundation",
         replaced(replaced(kThirdCard, "0: K0 ", "0: "), "9: ", "7: K0\n9: "),
         "foundation is not built up"},
        {"a face-down top card", replaced(kThirdCard, " 41\n", " #41\n"), "top is face down"},
        {"more face-down cards than the deal gives", replaced(kThirdCard, "0: K0 Q1", "0: #K0 #Q1"),
         "not as dealt"},
        {"the deck in suit order on a tableau pile", deckInOrderOn(0), "out of order"},
        {"the deck in suit order in the stock", deckInOrderOn(12), "stock and waste"},
        {"the deck in suit order on a foundation", deckInOrderOn(7), "foundation is not built up"},
        {"a line without end", std::string(100'000, '\0'), "longer than"},
        {"an input without end", std::string(100'000, '\n'), "goes on beyond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = solveWith({}, c.text);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("klondike: ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    }
}

TEST(SolveCommand, ATableWithWindowsLineBreaksIsReadAsAny) {
    std::string crlf;
    for (const char c : kTwoToGoUp) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(answerOf(solveWith({}, crlf))["verdict"], "winnable");
}

}  // namespace
