// The random helpers: their edge values and the seeded sequence they draw.
#include "table/Tools.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(ToolsRandom, EdgeValuesAsDocumented) {
    srand48(7);
    EXPECT_EQ(Tools::getRandomInt(0), 0);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(Tools::isHappened(0));
        EXPECT_TRUE(Tools::isHappened(100));
        EXPECT_TRUE(Tools::isHappened(99));  // r <= 99 for every r in 0..99
        const int r = Tools::getRandomInt(52);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 52);
    }
}

// The numbers come from the C library's 48-bit generator (x' = 0x5DEECE66D x + 11 mod 2^48,
// started at seed << 16 | 0x330E, 31 bits out), each scaled to 0..n-1 as floor(out * n / 2^31):
// these were worked out from that definition outside the game.
TEST(ToolsRandom, SeededSequenceFollowsTheGeneratorScaledToTheRange) {
    srand48(12345);
    for (int expected : {11, 47, 10, 37, 38, 47, 18, 44})
        EXPECT_EQ(Tools::getRandomInt(52), expected);
}
