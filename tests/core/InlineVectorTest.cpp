/*
 * Compares InlineVector with a plain vector for item counts below, at and above its inline count,
 * and checks that copying, clearing and writing by index work the same on either side of it.
 */
#include "core/collections/InlineVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvan {
namespace {

std::vector<int> Items(const InlineVector<int, 3>& list) { return {list.begin(), list.end()}; }

// Up to the inline count and past it, the items stay in order and readable; clearing and
// copying keep it a plain list.
TEST(InlineVectorTest, ItemsKeepTheirOrderInPlaceAndPastIt) {
    // With three inline places, 3 just fills them, 4 is the first count beyond them and 9 goes
    // well past.
    for (int count : {0, 1, 3, 4, 9}) {
        SCOPED_TRACE(count);
        InlineVector<int, 3> list;
        std::vector<int> expected;
        for (int i = 0; i < count; ++i) {
            list.push_back(i * 10);
            expected.push_back(i * 10);
        }
        EXPECT_EQ(list.size(), expected.size());
        EXPECT_EQ(list.empty(), expected.empty());
        EXPECT_EQ(Items(list), expected);
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list[i], expected[i]);

        // Taken before the clear and compared again at the end, which would show storage shared
        // between the two lists.
        const InlineVector<int, 3> copy = list;
        EXPECT_EQ(Items(copy), expected);

        list.clear();
        EXPECT_TRUE(list.empty());
        EXPECT_TRUE(Items(list).empty());
        list.push_back(7);
        list.push_back(8);
        EXPECT_EQ(Items(list), (std::vector<int>{7, 8}));
        EXPECT_EQ(Items(copy), expected) << "a copy is its own";
    }
}

TEST(InlineVectorTest, AnItemWrittenThroughTheIndexStays) {
    InlineVector<int, 2> list;
    for (int i = 0; i < 3; ++i) list.push_back(i);
    // The list has two inline places and three items, so this write lands past the inline count
    // and the next one within it.
    list[2] = 42;
    list[0] = -1;
    EXPECT_EQ(list[0], -1);
    EXPECT_EQ(list[2], 42);
}

}  // namespace
}  // namespace tolvan
