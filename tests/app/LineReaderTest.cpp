#include "host/LineReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using host::LineReader;
using R = LineReader::Result;

struct Read {
    std::vector<std::string> lines;
    R last;
    std::string problem;
};

// Reads to the end or to the first refusal, with lines of at most 4 bytes and 12 in all.
Read readAll(const std::string& input) {
    std::istringstream in(input);
    LineReader reader(in, {4, 12});
    Read read;
    std::string line;
    while ((read.last = reader.next(line)) == R::Line) read.lines.push_back(line);
    read.problem = reader.problem(read.last, line);
    return read;
}

TEST(LineReader, ReadsLinesWithinTheLimitsAndStopsAtTheFirstBeyond) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> lines;
        R last;
        std::string problem;
    };
    const Case cases[] = {
        {"empty input", "", {}, R::End, ""},
        {"blank lines count", "\n\nab\n", {"", "", "ab"}, R::End, ""},
        {"a last line without its break", "ab\ncd", {"ab", "cd"}, R::End, ""},
        {"a carriage return stays for the parser", "ab\r\n", {"ab\r"}, R::End, ""},
        {"a line at the cap", "abcd\n", {"abcd"}, R::End, ""},
        {"one byte over the cap",
         "ab\nabcde\nab\n",
         {"ab"},
         R::LineTooLong,
         "line 2: longer than 4 bytes: 'abcd'"},
        {"a long line with no break at all",
         std::string(100, '\0'),
         {},
         R::LineTooLong,
         "line 1: longer than 4 bytes: '\\x00\\x00\\x00\\x00'"},
        {"the input at its cap", "abc\nabc\nabc\n", {"abc", "abc", "abc"}, R::End, ""},
        {"the input beyond its cap",
         "abc\nabc\nabc\na\n",
         {"abc", "abc", "abc"},
         R::InputTooLong,
         "the input goes on beyond 12 bytes (line 4)"},
        {"blank lines for ever", std::string(1000, '\n'), std::vector<std::string>(12, ""),
         R::InputTooLong, "the input goes on beyond 12 bytes (line 13)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = readAll(c.input);
        EXPECT_EQ(read.lines, c.lines);
        EXPECT_EQ(read.last, c.last);
        EXPECT_EQ(read.problem, c.problem);
    }
}

TEST(LineReader, QuotesOnlyTheStartAndEscapesControlBytes) {
    EXPECT_EQ(host::quoteStart("jump"), "'jump'");
    EXPECT_EQ(host::quoteStart(std::string(1 << 20, 'x'), 5), "'xxxxx...'");
    EXPECT_EQ(host::quoteStart("a\tb\x7f"
                               "Zoë"),
              "'a\\x09b\\x7fZoë'");
}

}  // namespace
