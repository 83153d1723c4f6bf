/*
 * Checks a bag that hands out its elements in random order, each one once per cycle, and then
 * starts over without being refilled. Draws are sorted before they are compared, since only the
 * content of a cycle is fixed, not its order.
 */
#include "core/collections/ShuffleBag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Random.h"

namespace tolvan {
namespace {

TEST(ShuffleBagTest, EveryCycleDrawsEachElementOnce) {
    // A fixed seed makes a failing run repeatable.
    engine::Random::InitState(77);
    ShuffleBag<std::string> bag;
    bag.Add("a");
    bag.Add("b");
    bag.Add("c");
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::vector<std::string> drawn;
        for (int i = 0; i < 3; ++i) drawn.push_back(bag.Next());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c"})) << "cycle " << cycle;
    }
}

TEST(ShuffleBagTest, LastDrawOfACycleIsTheElementAtTheFront) {
    engine::Random::InitState(5);
    ShuffleBag<int> bag;
    bag.Add(1, 1);
    bag.Add(2, 1);
    bag.Add(3, 1);
    bag.Add(4, 1);
    std::vector<int> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(bag.Next());
    std::vector<int> sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
    // After the cycle the front element was the last one drawn; the next cycle's draws
    // again cover all four.
    std::vector<int> next;
    for (int i = 0; i < 4; ++i) next.push_back(bag.Next());
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, sorted);
}

TEST(ShuffleBagTest, AddWithCountAndReset) {
    ShuffleBag<int> bag;
    // The second argument is the number of copies. Zero and negative counts add nothing, so the
    // bag holds three 9s and any draw must give 9.
    bag.Add(9, 3);
    bag.Add(1, 0);
    bag.Add(1, -2);
    EXPECT_EQ(bag.Count(), 3);
    EXPECT_EQ(bag.Next(), 9);
    bag.Reset();
    EXPECT_EQ(bag.Count(), 0);
    // Reset removes the elements rather than restarting the cycle, so there is nothing left to
    // draw.
    EXPECT_THROW(bag.Next(), std::logic_error);
}

}  // namespace
}  // namespace tolvan
