// Progression values as the windows read them: seen above 0, cleared above 1, and marking a
// desc as seen tells the server once, never lowering a value it already has.

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "protocol/SetDescProgressionRequestModule.h"
#include "quests/DescProgression.h"
#include "support/RecordingModuleSender.h"

namespace tolvan {
namespace {

class DescProgressionTest : public ::testing::Test {
protected:
    void SetUp() override { ModuleSender::Install(&sender); }
    void TearDown() override { ModuleSender::Uninstall(&sender); }

    testing::RecordingModuleSender sender;
    DescProgression progression;
};

TEST_F(DescProgressionTest, SeenAndClearedFollowTheStoredValue) {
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
    progression.MarkAsSeen(70002);
    progression.MarkAsSeen(70002);
    progression.MarkAsSeen(70003);
    const auto sent = sender.Sent<protocol::SetDescProgressionRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->descIds, (std::vector<int32_t>{70002}));
    EXPECT_EQ(sent[0]->values, (std::vector<int32_t>{1}));
    EXPECT_EQ(progression.GetValue(70003), 2) << "a cleared desc stays cleared";
}

}  // namespace
}  // namespace tolvan
