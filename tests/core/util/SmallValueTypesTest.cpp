/*
 * Checks small value types and static helpers for integers, bits, colours, time and logging
 * against fixed expectations. The cases concentrate on the edges: negative division, the sign bit,
 * bit indices beyond 31, lerp factors outside 0 to 1 and text that is not a colour. Most of the
 * tests are pure calculations; those that log use a LogCapture of their own and compare the
 * recorded messages.
 */
#include <climits>
#include <cstdint>
#include <unordered_set>

#include <gtest/gtest.h>

#include "core/util/BitUtils.h"
#include "core/util/ColorUtils.h"
#include "core/util/RectangleInt.h"
#include "core/util/TimeUtilities.h"
#include "core/util/Trace.h"
#include "core/util/Vector2Int.h"
#include "core/util/Vector3f.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

TEST(Vector2IntTest, DivisionTruncatesTowardZero) {
    struct Case {
        Vector2Int value;
        std::int32_t divisor;
        Vector2Int expected;
    };
    // Rounding down would differ for negative values: -3 / 2 is -1 here and not -2, and -7 / 2 is
    // -3 and not -4.
    const Case cases[] = {
        {{3, 5}, 2, {1, 2}},
        {{-3, 5}, 2, {-1, 2}},
        {{-4, -7}, 2, {-2, -3}},
        {{7, -7}, -2, {-3, 3}},
        {{INT_MIN, 6}, -1, {INT_MIN, -6}},  // wraps like the 32-bit original instead of trapping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.value.x << ", " << c.value.y << ") / " << c.divisor);
        EXPECT_EQ(c.value / c.divisor, c.expected);
    }
}

TEST(Vector2IntTest, ArithmeticAndEquality) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(10, -20), Vector2Int(11, -18));
    EXPECT_EQ(Vector2Int(1, 2) - Vector2Int(10, -20), Vector2Int(-9, 22));
    EXPECT_EQ(Vector2Int(3, -4) * 3, Vector2Int(9, -12));
    EXPECT_TRUE(Vector2Int(1, 2).Equals(Vector2Int(1, 2)));
    EXPECT_NE(Vector2Int(1, 2), Vector2Int(2, 1));
}

TEST(Vector2IntTest, SwappedComponentsShareTheHashButNotEquality) {
    const Vector2Int a(1, 2);
    const Vector2Int b(2, 1);
    // The hash is the same when x and y change places, so containers have to rely on equality to
    // tell such vectors apart.
    EXPECT_EQ(a.GetHashCode(), 3);
    EXPECT_EQ(b.GetHashCode(), 3);
    EXPECT_FALSE(a == b);
    // The repeated (1, 2) is dropped, while (2, 1) stays in spite of its equal hash code.
    const std::unordered_set<Vector2Int> set{a, b, Vector2Int(1, 2)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(RectangleIntTest, ComparesAllFourFields) {
    const RectangleInt rect(1, 2, 3, 4);
    EXPECT_EQ(rect.Position(), Vector2Int(1, 2));
    EXPECT_EQ(rect.Size(), Vector2Int(3, 4));
    EXPECT_EQ(rect, RectangleInt(1, 2, 3, 4));
    // This rectangle differs in the second field alone and the next in the fourth alone, so a
    // comparison that leaves out either one fails.
    EXPECT_NE(rect, RectangleInt(1, 9, 3, 4));
    EXPECT_NE(rect, RectangleInt(1, 2, 3, 5));
    EXPECT_FALSE(rect.Equals(RectangleInt(1, 9, 3, 4)));
    // 1 ^ 2 ^ 3 is 0, so the result is 4.
    EXPECT_EQ(rect.GetHashCode(), 1 ^ 2 ^ 3 ^ 4);
}

TEST(BitUtilsTest, MasksTakeTheBitIndexModulo32) {
    struct Case {
        std::initializer_list<std::int32_t> bits;
        std::int32_t mask;
    };
    // Bits 0 and 3 give 1 + 8 = 9. Index 32 wraps to bit 0, and 31 is the sign bit. A repeated
    // index is merged and not added: {9, 9} stays 512.
    const Case cases[] = {
        {{}, 0}, {{0, 3}, 9}, {{32}, 1}, {{31}, INT_MIN}, {{9, 9}, 512}, {{0, 1, 2, 3, 4, 5, 6, 7}, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitUtils::GetMask(c.bits), c.mask);
    }
}

TEST(BitUtilsTest, SetClearAndTestSingleBits) {
    EXPECT_EQ(BitUtils::SetBit(1, 3), 9);
    EXPECT_EQ(BitUtils::SetBit(0, 31), INT_MIN);
    EXPECT_EQ(BitUtils::ClearBit(9, 3), 1);
    // -1 has all bits set; without the sign bit the largest int is left.
    EXPECT_EQ(BitUtils::ClearBit(-1, 31), INT_MAX);
    // 35 wraps to bit 3, so the result equals that of ClearBit(9, 3).
    EXPECT_EQ(BitUtils::ClearBit(9, 35), 1);
    EXPECT_TRUE(BitUtils::IsBitSet(9, 3));
    EXPECT_FALSE(BitUtils::IsBitSet(9, 2));
    EXPECT_TRUE(BitUtils::IsBitSet(INT_MIN, 31));
    EXPECT_EQ(BitUtils::InvertMask(0), -1);
    EXPECT_EQ(BitUtils::InvertMask(~4), 4);
}

TEST(Vector3fTest, CopiesTheEngineVector) {
    EXPECT_EQ(Vector3f().ToVector3(), engine::Vector3(0, 0, 0));
    const Vector3f v(engine::Vector3(1.5f, -2, 3));
    EXPECT_EQ(v.x, 1.5f);
    EXPECT_EQ(v.y, -2.0f);
    EXPECT_EQ(v.z, 3.0f);
    EXPECT_EQ(v.ToVector3(), engine::Vector3(1.5f, -2, 3));
}

TEST(ColorUtilsTest, LerpsClampTheirFactor) {
    const engine::Color a(0.0f, 0.2f, 0.4f, 0.5f);
    const engine::Color b(1.0f, 0.6f, 0.0f, 1.0f);
    struct Case {
        float t;
        engine::Color rgb;
        engine::Color alpha;
    };
    // LerpRGB keeps the alpha of a, and LerpAlpha keeps its colour. At 0.5, green goes from 0.2 to
    // 0.6 and gives 0.4, while alpha goes from 0.5 to 1 and gives 0.75. A factor of 2 acts like 1,
    // and -1 acts like 0.
    const Case cases[] = {
        {0.5f, {0.5f, 0.4f, 0.2f, 0.5f}, {0.0f, 0.2f, 0.4f, 0.75f}},
        {2.0f, {1.0f, 0.6f, 0.0f, 0.5f}, {0.0f, 0.2f, 0.4f, 1.0f}},
        {-1.0f, a, a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const engine::Color rgb = ColorUtils::LerpRGB(a, b, c.t);
        EXPECT_FLOAT_EQ(rgb.r, c.rgb.r);
        EXPECT_FLOAT_EQ(rgb.g, c.rgb.g);
        EXPECT_FLOAT_EQ(rgb.b, c.rgb.b);
        EXPECT_FLOAT_EQ(rgb.a, c.rgb.a);
        const engine::Color alpha = ColorUtils::LerpAlpha(a, b, c.t);
        // The colour channels are passed through without arithmetic, so they are compared exactly.
        EXPECT_EQ(alpha.r, c.alpha.r);
        EXPECT_EQ(alpha.g, c.alpha.g);
        EXPECT_EQ(alpha.b, c.alpha.b);
        EXPECT_FLOAT_EQ(alpha.a, c.alpha.a);
    }
}

TEST(ColorUtilsTest, FromHexString) {
    testing::LogCapture log;
    const engine::Color green = ColorUtils::FromHexString("#008000");
    EXPECT_EQ(green.r, 0.0f);
    // Hex 80 is 128, and 128 / 255 is about 0.50196. Without alpha digits the colour is opaque.
    EXPECT_FLOAT_EQ(green.g, 0.5019608f);
    EXPECT_EQ(green.b, 0.0f);
    EXPECT_EQ(green.a, 1.0f);
    const engine::Color salmon = ColorUtils::FromHexString("#fa764e");
    EXPECT_FLOAT_EQ(salmon.r, 250.0f / 255.0f);
    EXPECT_FLOAT_EQ(salmon.g, 118.0f / 255.0f);
    EXPECT_FLOAT_EQ(salmon.b, 78.0f / 255.0f);
    EXPECT_TRUE(log.Entries().empty());

    // Text that can't be parsed gives magenta and one logged error, not an exception.
    EXPECT_EQ(ColorUtils::FromHexString("#zz0000"), engine::Color(1, 0, 1, 1));
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"Couldn't parse color #zz0000 to Color."});
}

TEST(TimeUtilitiesTest, EpochAndNow) {
    EXPECT_EQ(TimeUtilities::Jan1st1970.time_since_epoch().count(), 0);
    // The limit below is 2020-01-01 in milliseconds: 18262 days of 86400000 ms.
    const auto now = TimeUtilities::UtcNow();
    // Any clock of a running device is past 2020-01-01.
    EXPECT_GT((now - TimeUtilities::Jan1st1970).count(), 1577836800000LL);
}

TEST(TraceTest, LogsAndAssertions) {
    testing::LogCapture log;
    Trace::Log("plain");
    Trace::UILog("ui");
    Trace::Log([] { return std::string("lazy"); });
    // An empty callback must be skipped without a log entry.
    Trace::Log(Trace::DelLogger{});
    Trace::Assert(true);
    // A failed assertion without a message is logged as an error with a fixed text; one with a
    // message is logged as an exception entry with that message. Conditions that hold must leave
    // no entry, which the full list comparisons below confirm.
    Trace::Assert(false);
    Trace::Assert(true, "not logged");
    Trace::Assert(false, "broken invariant");
    Trace::Assert([] { return false; }, "from a callback");
    Trace::Assert([] { return true; }, "holds");

    EXPECT_EQ(log.Messages(engine::LogType::Log), (std::vector<std::string>{"plain", "ui", "lazy"}));
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"Assertion failed"});
    EXPECT_EQ(log.Messages(engine::LogType::Exception),
              (std::vector<std::string>{"broken invariant", "from a callback"}));
    EXPECT_EQ(Trace::embedStackInfo("text", 3), "text");
}

}  // namespace
}  // namespace tolvan
