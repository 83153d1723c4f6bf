/*
 * Pins two hash functions to exact values, so a change to their arithmetic shows up here.
 */
#include "core/util/RuntimeUtils.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

TEST(RuntimeUtilsTest, CombineHashCodesGoldenValues) {
    struct Case {
        std::vector<std::int32_t> values;
        std::int32_t hash;
    };
    // {1, 2} and {2, 1} differ, so the order of the values matters, and an empty list still has a
    // hash of its own.
    const Case cases[] = {
        // 352654597 + 352654597 * 1566083941, wrapped to 32 bits.
        {{}, 757602046}, {{1, 2}, -768936257}, {{2, 1}, 797147683}, {{-5}, 1652247637}, {{1, 2, 3}, -2027836552},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuntimeUtils::CombineHashCodes(c.values), c.hash);
    }
}

// A null field adds no factor at all, so a list of nulls hashes like an empty one, to the start
// value 691.
TEST(RuntimeUtilsTest, HashFromFieldsSkipsNullFields) {
    EXPECT_EQ(RuntimeUtils::GetHashCodeFromFields({}), 691);
    EXPECT_EQ(RuntimeUtils::GetHashCodeFromFields({std::nullopt, std::nullopt}), 691);
    // 691 * (3 + 397) * (7 + 397), wrapped to 32 bits.
    EXPECT_EQ(RuntimeUtils::GetHashCodeFromFields({3, std::nullopt, 7}), 111665600);
}

}  // namespace
}  // namespace tolvan
