/*
 * Checks the closed-range test, clamping and squaring against fixed values.
 */
#include "core/util/MathfUtils.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

struct RangeCase {
    float value, min, max;
    bool inRange;
    float clamped;
};

TEST(MathfUtilsTest, RangeAndClampIncludeBothEnds) {
    // Values on a bound count as inside and come back unchanged; 0.999 lies just below 1 and is
    // raised to it. The last row has a range wholly below zero.
    const RangeCase cases[] = {
        {1.0f, 1.0f, 2.0f, true, 1.0f},    {2.0f, 1.0f, 2.0f, true, 2.0f},  {1.5f, 1.0f, 2.0f, true, 1.5f},
        {0.999f, 1.0f, 2.0f, false, 1.0f}, {5.0f, 1.0f, 3.0f, false, 3.0f}, {-4.0f, -3.0f, -1.0f, false, -3.0f},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " in [" << c.min << ", " << c.max << "]");
        EXPECT_EQ(MathfUtils::InRange(c.value, c.min, c.max), c.inRange);
        EXPECT_EQ(MathfUtils::Clamp(c.value, c.min, c.max), c.clamped);
    }
    EXPECT_EQ(MathfUtils::Clamp(5, 1, 3), 3);
    // Squaring drops the sign.
    EXPECT_EQ(MathfUtils::Sqr(-3.0f), 9.0f);
}

}  // namespace
}  // namespace tolvan
