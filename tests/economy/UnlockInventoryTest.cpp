// The unlock inventory mirrors the server's list: named means unlocked, whatever the amount,
// and each list replaces the one before.

#include "economy/UnlockInventory.h"

#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "core/Game.h"

namespace tolvan {
namespace {

TEST(UnlockInventoryTest, EachListReplacesTheOwnedUnlocksAndIsAnnounced) {
    int announced = 0;
    EventSubscription updates = EventSubscription::Listen<TolvanEvent::InventoryUnlockUpdated>(
        Game::EventBus(), [&announced](const std::vector<DescAmount>&) { ++announced; });
    UnlockInventory unlocks;
    unlocks.Update({{700, 0}, {701, 3}});
    EXPECT_TRUE(unlocks.Has(700)) << "named with amount 0 is unlocked";
    EXPECT_EQ(unlocks.Get(700), 0);
    EXPECT_EQ(unlocks.Get(701), 3);
    EXPECT_FALSE(unlocks.Has(702));
    EXPECT_EQ(unlocks.Get(702), 0);

    unlocks.Update({{701, 4}});
    EXPECT_FALSE(unlocks.Has(700)) << "a later list without it takes it away";
    EXPECT_EQ(unlocks.Get(701), 4);
    unlocks.Update({});
    EXPECT_FALSE(unlocks.Has(701));
    EXPECT_EQ(announced, 3) << "every list, an empty one too";
}

}  // namespace
}  // namespace tolvan
