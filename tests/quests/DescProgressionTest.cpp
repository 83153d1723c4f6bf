// Progression values as the windows read them: seen above 0, cleared above 1, and marking a
// desc as seen tells the server once, never lowering a value it already has.

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventSubscription.h"
#include "protocol/SetDescProgressionRequestModule.h"
#include "quests/DescProgression.h"
#include "support/RecordingModuleSender.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

// Runs a standalone DescProgression against a recording sender, so a test can compare the stored
// values with the requests that went out. UpdateDescIds loads the starting values, as if they came
// from the server. MarkAsSeen and SetDescs then change them, and the sender's captured requests
// show which changes were reported.
class DescProgressionTest : public ::testing::Test {
protected:
    void SetUp() override { ModuleSender::Install(&sender); }
    // Runs before the fixture's members are destroyed, so ModuleSender never keeps a pointer to a
    // dead sender.
    void TearDown() override { ModuleSender::Uninstall(&sender); }

    testing::RecordingModuleSender sender;
    DescProgression progression;
};

TEST_F(DescProgressionTest, SeenAndClearedFollowTheStoredValue) {
    // 70001 is left out on purpose: a desc without an entry reads as neither seen nor cleared.
    progression.UpdateDescIds({{70002, 1}, {70003, 2}});
    const struct {
        int32_t descId;
        bool seen;
        bool cleared;
    } cases[] = {{70001, false, false}, {70002, true, false}, {70003, true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(progression.IsSeen(c.descId), c.seen) << c.descId;
        EXPECT_EQ(progression.IsCleared(c.descId), c.cleared) << c.descId;
    }
}

TEST_F(DescProgressionTest, MarkingAsSeenSendsOnlyForANewDesc) {
    progression.UpdateDescIds({{70003, 2}});
    // Only this call sends. The repeat finds 70002 already at 1, and 70003 is at 2, which marking
    // as seen must not lower.
    progression.MarkAsSeen(70002);
    progression.MarkAsSeen(70002);
    progression.MarkAsSeen(70003);
    const auto sent = sender.Sent<protocol::SetDescProgressionRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->descIds, (std::vector<int32_t>{70002}));
    EXPECT_EQ(sent[0]->values, (std::vector<int32_t>{1}));
    EXPECT_EQ(progression.GetValue(70003), 2) << "a cleared desc stays cleared";
}

TEST_F(DescProgressionTest, ABatchSendsOnlyTheChangedValuesInOrderAndAnnouncesThePositiveOnes) {
    progression.UpdateDescIds({{70004, 1}, {70005, 2}});
    std::vector<int32_t> added;
    EventSubscription seen = testing::TestIsolation::Listen<TolvanEvent::DescProgressionAdded>(
        [&](int32_t descId) { added.push_back(descId); });
    // 70006 goes from nothing to 3 and 70005 from 2 to 0, while 70004 stays at 1 and is dropped.
    // Unlike MarkAsSeen, a batch may lower a value, but a drop to 0 is sent without being
    // announced.
    progression.SetDescs({{70006, 3}, {70004, 1}, {70005, 0}});
    const auto sent = sender.Sent<protocol::SetDescProgressionRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->descIds, (std::vector<int32_t>{70006, 70005}));
    EXPECT_EQ(sent[0]->values, (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(added, std::vector<int32_t>{70006});
    progression.SetDescs({{70006, 3}});
    // Sent returns everything recorded so far, so a count still at 1 means the repeat added no
    // request.
    EXPECT_EQ(sender.Sent<protocol::SetDescProgressionRequestModule>().size(), 1u) << "nothing changed, nothing sent";
}

TEST_F(DescProgressionTest, ABatchLargerThanOneRequestHoldsGoesAsSeveral) {
    progression.UpdateDescIds({});
    std::vector<DescAmount> batch;
    // One request holds 255 entries, so 300 split into 255 and 45, and the second starts at 71000
    // + 255 = 71255.
    for (int32_t i = 0; i < 300; ++i) batch.emplace_back(71000 + i, 1);
    progression.SetDescs(batch);
    const auto sent = sender.Sent<protocol::SetDescProgressionRequestModule>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->descIds.size(), 255u);
    EXPECT_EQ(sent[1]->descIds.size(), 45u);
    EXPECT_EQ(sent[1]->descIds.front(), 71255);
    EXPECT_EQ(progression.GetValue(71299), 1);
}

}  // namespace
}  // namespace tolvan
