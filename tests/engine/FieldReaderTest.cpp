// Numbers read from data into integer fields: a number the field cannot hold is refused with
// an error and leaves the field as it was, where converting it would be undefined.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "support/LogCapture.h"

namespace tolvan::engine {
namespace {

struct IntegerCase {
    const char* json;
    bool accepted;
    int expected;  // the field's value afterwards (it starts at 7)
};

class IntegerFieldTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerFieldTest, TakesWhatFitsAndRefusesTheRest) {
    const IntegerCase& c = GetParam();
    testing::LogCapture log;
    ReadContext context;
    // No accepted case expects 7, so finding it afterwards can only mean that the field was not
    // written.
    int field = 7;
    FieldReader<int>::Read(field, nlohmann::json::parse(c.json), context);
    EXPECT_EQ(field, c.expected) << c.json;
    // A refusal must count as exactly one error in the context as well as appear in the log.
    EXPECT_EQ(context.ErrorCount(), c.accepted ? 0 : 1) << c.json;
    if (!c.accepted) EXPECT_TRUE(log.Contains(LogType::Error, "number out of range")) << c.json;
}

// Fractions are cut toward zero, so 12.9 becomes 12 and -12.9 becomes -12. The refused values
// begin one step outside the int range and come both as integers and as floating-point numbers;
// text beyond 64 bits is parsed by the JSON library as floating point. The minimum is written as
// -2147483647 - 1 because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, IntegerFieldTest,
                         ::testing::Values(IntegerCase{"42", true, 42},
                                           IntegerCase{"-2147483648", true, -2147483647 - 1},
                                           IntegerCase{"2147483647", true, 2147483647}, IntegerCase{"12.9", true, 12},
                                           IntegerCase{"-12.9", true, -12}, IntegerCase{"true", true, 1},
                                           IntegerCase{"2147483648", false, 7}, IntegerCase{"-2147483649", false, 7},
                                           IntegerCase{"18446744073709551615", false, 7},
                                           IntegerCase{"2005218446744073709551616", false, 7},
                                           IntegerCase{"2147483648.0", false, 7}, IntegerCase{"-1e300", false, 7}));

TEST(UnsignedFieldTest, RefusesNegativeNumbersAndTakesTheWholeRange) {
    testing::LogCapture log;
    ReadContext context;
    std::uint32_t field = 7;
    FieldReader<std::uint32_t>::Read(field, nlohmann::json::parse("-1"), context);
    // This is -5 written as a floating-point number, so the refusal is checked for both number
    // kinds of the parser.
    FieldReader<std::uint32_t>::Read(field, nlohmann::json::parse("-0.5e1"), context);
    EXPECT_EQ(field, 7u);
    EXPECT_EQ(context.ErrorCount(), 2);
    FieldReader<std::uint32_t>::Read(field, nlohmann::json::parse("4294967295"), context);
    EXPECT_EQ(field, 4294967295u);
    // The field holds 4294967295 at this point, so the 0 below proves a write, and the error count
    // stays at 2.
    FieldReader<std::uint32_t>::Read(field, nlohmann::json::parse("-0.5"), context);
    EXPECT_EQ(field, 0u) << "a fraction above -1 is cut off to 0";
    EXPECT_EQ(context.ErrorCount(), 2);
}

TEST(Vector2IntFieldTest, RefusesCoordinatesBeyondTheIntegerRange) {
    testing::LogCapture log;
    ReadContext context;
    Vector2Int field(1, 2);
    // Only the first coordinate is out of range, but y keeps its 2 as well: the pair is taken
    // whole or not at all.
    FieldReader<Vector2Int>::Read(field, nlohmann::json::parse("[3e10, 4]"), context);
    EXPECT_EQ(field.x, 1);
    EXPECT_EQ(field.y, 2);
    EXPECT_EQ(context.ErrorCount(), 1);
    FieldReader<Vector2Int>::Read(field, nlohmann::json::parse("[5, -6]"), context);
    EXPECT_EQ(field.x, 5);
    EXPECT_EQ(field.y, -6);
}

}  // namespace
}  // namespace tolvan::engine
