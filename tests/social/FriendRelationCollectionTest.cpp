/*
 * Checks that experience gained with a friend starts a relation where none exists, and that the
 * total stops at the int32_t maximum.
 */
#include "social/FriendRelationCollection.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/LogCapture.h"

namespace tolvan {
namespace {

TEST(FriendRelationCollectionTest, GainCreatesTheRelationAndIsHeldAtTheLimit) {
    tolvan::testing::LogCapture log;
    FriendRelationCollection relations;
    relations.AddFriendExp(protocol::FriendExpGainedResponseModule(0, 7, 40));
    EXPECT_EQ(relations.GetFriendExp(7), 40);

    // One below the limit plus the limit itself would overflow a 32-bit sum.
    relations.GetFriendRelation(7)->Experience = std::numeric_limits<int32_t>::max() - 1;
    relations.AddFriendExp(protocol::FriendExpGainedResponseModule(0, 7, std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(relations.GetFriendExp(7), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace tolvan
