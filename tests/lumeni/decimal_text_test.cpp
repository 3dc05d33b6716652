#include "lumeni/decimal_text.h"

#include <gtest/gtest.h>

namespace lumeni {
namespace {

TEST(DecimalText, RoundsTrueHalvesAwayFromZeroAndKeepsOneDecimal) {
    EXPECT_EQ(decimalText(81.25, 1), "81.3");
    EXPECT_EQ(decimalText(-0.125, 2), "-0.13");
    EXPECT_EQ(decimalText(2.675, 2), "2.67");  // stored as 2.67499...
    EXPECT_EQ(decimalText(99.96, 1), "100.0");
    EXPECT_EQ(decimalText(1.5, 2), "1.5");
}

}  // namespace
}  // namespace lumeni
