// JSON from outside read within its limits: refused with a reason past them, before anything
// deep or large is built, however deep the text goes.
#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

namespace {

std::string nested(int levels, const char* open, const char* close, const char* inner = "1") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

TEST(BoundedJson, ReadsWithinTheLimitsAndRefusesBeyondThemWithTheReason) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;  // "" when it reads
    };
    constexpr engine::JsonLimits limits{64, 3};
    const Case cases[] = {
        {"a flat object", R"({"a": 1, "b": [2, 3]})", ""},
        {"a scalar alone", "7", ""},
        {"three levels", "[[[1]]]", ""},
        {"four levels", "[[[[1]]]]", "nested deeper than 3 levels"},
        {"objects four deep", R"({"a": {"b": {"c": {}}}})", "nested deeper than 3 levels"},
        {"deep after a shallow part", R"([1, [2], [[[3]]]])", "nested deeper than 3 levels"},
        {"one byte too many", std::string(65, ' '), "larger than 64 bytes"},
        {"cut short", R"({"a": )", "not valid JSON: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<nlohmann::json> doc = engine::parseBoundedJson(c.text, limits, error);
        EXPECT_EQ(doc.has_value(), c.error.empty());
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    }
}

// A document this deep overflowed the stack of anything that copied or compared it.
TEST(BoundedJson, TextsNestedHundredsOfThousandsDeepAreRefusedWithoutHarm) {
    constexpr engine::JsonLimits limits{size_t{8} << 20, 16};
    for (const std::string& text : {nested(300'000, "[", "]"), nested(60'000, R"({"a": )", "}"),
                                    nested(300'000, "[", "]", "") + "garbage"}) {
        std::string error;
        EXPECT_FALSE(engine::parseBoundedJson(text, limits, error));
        EXPECT_NE(error, "");
    }
}

}  // namespace
