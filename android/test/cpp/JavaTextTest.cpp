// The byte forms of bridge text: what NewStringUTF is handed and what a holder receives.
#include "jni/JavaText.h"

#include <gtest/gtest.h>

namespace {

struct ModifiedCase {
    const char* name;
    std::string utf8;
    std::string modified;
};

TEST(ModifiedUtf8, KeepsValidTextAndReplacesEachBrokenByte) {
    const ModifiedCase cases[] = {
        {"ascii", "custom", "custom"},
        {"empty", "", ""},
        {"two and three bytes", "\xC3\xA9\xE5\xBE\x97", "\xC3\xA9\xE5\xBE\x97"},
        // U+1F0A1 becomes the surrogates D83C DCA1, each in three bytes.
        {"beyond the basic plane", "\xF0\x9F\x82\xA1", "\xED\xA0\xBC\xED\xB2\xA1"},
        {"nul", std::string("a\0b", 3),
         "a\xC0\x80"
         "b"},
        {"stray continuation", "\x80", "\xEF\xBF\xBD"},
        {"stray lead",
         "A\xFF"
         "B",
         "A\xEF\xBF\xBD"
         "B"},
        {"cut at the end", "A\xE2\x82", "A\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"bad continuation", "\xE2\x41",
         "\xEF\xBF\xBD"
         "A"},
        {"overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"encoded surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"highest character", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jni::utf8ToModifiedUtf8(c.utf8), c.modified);
    }
}

struct Utf16Case {
    const char* name;
    std::u16string units;
    std::string utf8;
};

TEST(Utf16ToUtf8, PairsSurrogatesAndReplacesLoneOnes) {
    const Utf16Case cases[] = {
        {"ascii", u"load", "load"},
        {"empty", u"", ""},
        {"nul stays a plain zero byte", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"basic plane", u"\u00E9\u5F97\uFFFF", "\xC3\xA9\xE5\xBE\x97\xEF\xBF\xBF"},
        {"pair", u"\xD83C\xDCA1", "\xF0\x9F\x82\xA1"},
        {"lone high at the end", u"x\xD83D", "x\xEF\xBF\xBD"},
        {"lone low", u"\xDC00y", "\xEF\xBF\xBDy"},
        {"two highs", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jni::utf16ToUtf8(c.units), c.utf8);
    }
}

}  // namespace
