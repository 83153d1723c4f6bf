/*
 * Checks a fixed-size stack that overwrites its oldest item when full. Pop moves the position and
 * leaves the value in its slot, so Contains and DebugItemList see popped and unwritten slots,
 * while Count and Pop go by the position.
 */
#include "core/collections/DropOutStack.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tolvan {
namespace {

TEST(DropOutStackTest, FullStackForgetsTheOldestAndPopsNewestFirst) {
    DropOutStack<std::string> stack(3);
    for (const char* item : {"a", "b", "c", "d"}) stack.Push(item);
    EXPECT_EQ(stack.Pop(), "d");
    EXPECT_EQ(stack.Pop(), "c");
    EXPECT_EQ(stack.Pop(), "b");
    try {
        stack.Pop();
        FAIL() << "expected an empty-stack error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Stack empty.");
    }
}

TEST(DropOutStackTest, ContainsLooksAtEverySlot) {
    DropOutStack<int> stack(3);
    EXPECT_TRUE(stack.Contains(0));  // never written slots hold the default value
    stack.SetAllItemsTo(-1);
    EXPECT_FALSE(stack.Contains(0));
    stack.Push(7);
    stack.Push(8);
    EXPECT_EQ(stack.Pop(), 8);
    EXPECT_TRUE(stack.Contains(8));  // popped, still in its slot
    stack.SetToDefault(7);
    EXPECT_FALSE(stack.Contains(7));
    // The pushes made the slots 7, 8, -1; the pop changed none, and SetToDefault put int's 0 in
    // place of the 7.
    EXPECT_EQ(stack.DebugItemList(), "0, 8, -1");
    EXPECT_EQ(stack.Capacity(), 3);
}

TEST(DropOutStackTest, SetAllItemsKeepsPositionAndCount) {
    DropOutStack<int> stack(2);
    stack.Push(1);
    stack.SetAllItemsTo(5);
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_EQ(stack.Pop(), 5);
    // Both slots hold 5, but one item was pushed, so the second Pop throws.
    EXPECT_THROW(stack.Pop(), std::logic_error);
}

TEST(DropOutStackTest, CapacityMustBePositive) {
    EXPECT_THROW(DropOutStack<int>(0), std::invalid_argument);
    EXPECT_THROW(DropOutStack<int>(-2), std::invalid_argument);
}

}  // namespace
}  // namespace tolvan
