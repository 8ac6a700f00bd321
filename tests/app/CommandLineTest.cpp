#include "host/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, ReadsEveryOption) {
    const CommandLineParse parsed =
        parseCommandLine({"--data-dir", "/tmp/k", "--seed", "42", "--now", "2025-12-20 10:30:00",
                          "--headless", "--script", "-", "--size", "720x1280"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CommandLine& o = *parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/k");
    EXPECT_EQ(o.seed, 42);
    ASSERT_TRUE(o.now);
    std::tm local{};
    localtime_r(&*o.now, &local);
    EXPECT_EQ(local.tm_year + 1900, 2025);
    EXPECT_EQ(local.tm_mon + 1, 12);
    EXPECT_EQ(local.tm_mday, 20);
    EXPECT_EQ(local.tm_hour, 10);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
}

TEST(CommandLine, DefaultsToAWindowOf405By720) {
    const CommandLineParse parsed = parseCommandLine({});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_FALSE(parsed.options->seed);
    EXPECT_EQ(parsed.options->windowWidth, 405);
    EXPECT_EQ(parsed.options->windowHeight, 720);
}

TEST(CommandLine, RefusesWrongArguments) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--seed"},
        {"--seed", "12x"},
        {"--now", "yesterday"},
        {"--now", "2025-02-30 10:00:00"},
        {"--size", "0x0"},
        {"--size", "405"},
        {"--headless"},
        {"--script", "a.txt"},
        {"--data-dir", ""},
    };
    for (const auto& args : cases) {
        const CommandLineParse parsed = parseCommandLine(args);
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_FALSE(parsed.error.empty()) << args[0];
    }
}
