// The companion storage: every list replaces it whole, every equipped id posts, and names
// come from the custom name, the record, or the fallback text.

#include <gtest/gtest.h>

#include <vector>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "npc/CompanionData.h"
#include "npc/CompanionStorage.h"
#include "npc/EquippedCompanionChangedNotification.h"
#include "protocol/CompanionListResponse.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

// Runs lists and equip calls through CompanionStorage objects local to the cases, not the global
// one, and gathers the resulting notifications in one vector. Update replaces what the lookups see
// and then announces the equipped id with its old and new value; setting the id directly announces
// it in the same way. The id -1 means nothing is equipped, both in a fresh storage and in a list.
class CompanionStorageTest : public ::testing::Test {
protected:
    // Declared before the subscription on purpose: members are destroyed in reverse order, so the
    // callback never outlives the vector it pushes into.
    std::vector<EquippedCompanionChangedNotification> posted;
    EventSubscription seen = testing::TestIsolation::Listen<TolvanEvent::OnNewCompanionEquipped>(
        [this](const EquippedCompanionChangedNotification& notification) { posted.push_back(notification); });

    static protocol::CompanionListResponse List(int32_t equipped, std::vector<protocol::CompanionModule> companions) {
        protocol::CompanionListResponse list;
        list.equippedCompanion = equipped;
        list.companions = std::move(companions);
        return list;
    }
};

TEST_F(CompanionStorageTest, AListReplacesTheCompanionsAndPostsTheEquippedOne) {
    CompanionStorage storage;
    storage.Update(List(70002, {{70002, "Rex"}, {70003, ""}}));
    EXPECT_TRUE(storage.Owns(70002));
    EXPECT_TRUE(storage.HasCompanionEquipped());
    ASSERT_TRUE(storage.Get(70003).has_value());
    EXPECT_FALSE(storage.Get(70003)->HasCustomName());

    // An empty list takes away both companions and the equipped one. The two updates post -1 to
    // 70002 and then 70002 to -1.
    storage.Update(List(-1, {}));
    EXPECT_TRUE(storage.Companions.empty());
    EXPECT_FALSE(storage.HasCompanionEquipped());
    EXPECT_FALSE(storage.Get(70002).has_value());
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].OldCompanionDescId, -1);
    EXPECT_EQ(posted[0].NewCompanionDescId, 70002);
    EXPECT_EQ(posted[1].OldCompanionDescId, 70002);
    EXPECT_EQ(posted[1].NewCompanionDescId, -1);
}

TEST_F(CompanionStorageTest, ADescListedTwiceKeepsItsLastEntry) {
    CompanionStorage storage;
    storage.Update(List(70002, {{70002, "Rex"}, {70002, "Bello"}}));
    ASSERT_EQ(storage.Companions.size(), 1u);
    EXPECT_EQ(storage.Get(70002)->GetCustomName(), "Bello");
}

// The second call goes from 70002 to 70002 and still posts, so a listener that cares about real
// changes has to compare the two ids itself.
TEST_F(CompanionStorageTest, EquippingTheSameCompanionAgainStillPosts) {
    CompanionStorage storage;
    storage.SetEquippedCompanionDescId(70002);
    storage.SetEquippedCompanionDescId(70002);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1].OldCompanionDescId, posted[1].NewCompanionDescId);
    EXPECT_EQ(posted[1].ToString(), "OldCompanionDescId: 70002, NewCompanionDescId: 70002");
}

TEST_F(CompanionStorageTest, ACustomNameWinsAndAMissingRecordReadsAsTheFallback) {
    // A custom name is returned without needing a record; only an empty one leads on to the record
    // and then to the fallback.
    EXPECT_EQ(CompanionData(70002, "Rex").GetLocalizedName(), "Rex");
    // No front end: no record is found.
    EXPECT_EQ(CompanionData(424242, "").GetLocalizedName(), "Should not happen!");
}

}  // namespace
}  // namespace tolvan
