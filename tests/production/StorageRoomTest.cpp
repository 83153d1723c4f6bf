// The storage's room tests, its listing and the fill level, against design records of
// items and currencies.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Game.h"
#include "production/Storage.h"
#include "protocol/StorageResponseModule.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"
#include "economy/records/CurrencyDesc.h"
#include "world/records/ItemDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Checks a Storage on its own, without a window: whether loot fits, how much may be picked up,
// what is listed and how full it is. The suite registers two items and a currency once, because
// the storage looks at an id's record to decide whether it takes up room. The tests then fill a
// local storage, through Holding or a whole server message, and query it. The player level source
// is static and shared between tests, so it is cleared after each one.
constexpr int32_t kWood = 20010;
constexpr int32_t kWheat = 20001;
constexpr int32_t kCoins = 50001;
constexpr int32_t kUnknown = 99999;

DropTableEntry Drop(int32_t descId, float weight, int32_t minAmount, int32_t maxAmount) {
    DropTableEntry entry;
    entry.descId = descId;
    entry.weight = weight;
    entry.minAmount = minAmount;
    entry.maxAmount = maxAmount;
    return entry;
}

// Weight and amounts are fixed at a certain single drop, so the level range alone decides the
// outcome.
RewardPoolEntry Pool(int32_t descId, int32_t minLevel, int32_t maxLevel) {
    RewardPoolEntry entry;
    // Assigns just the base part of the entry; the level fields are filled in below.
    static_cast<DropTableEntry&>(entry) = Drop(descId, 1.0f, 1, 1);
    entry.minLevel = minLevel;
    entry.maxLevel = maxLevel;
    return entry;
}

protocol::StorageResponseModule Message(std::vector<std::pair<int32_t, int32_t>> items, int32_t capacity) {
    protocol::StorageResponseModule message;
    message.capacity = capacity;
    // Entries are appended as given, duplicates included, which the tests on order and on repeated
    // ids need.
    for (const auto& [descId, amount] : items) message.items.emplace_back(descId, amount);
    return message;
}

class StorageRoomTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DesignDB& db = FrontEnd::Create(std::make_shared<VisualDB>()).DesignDB();
        // kUnknown gets no record here, and that is what makes it unknown to the storage.
        for (const int32_t id : {kWood, kWheat}) {
            auto item = std::make_shared<ItemDesc>();
            item->id = id;
            item->name = id == kWood ? "pine_wood" : "wheat";
            db.Register(item);
        }
        auto coins = std::make_shared<CurrencyDesc>();
        coins->id = kCoins;
        db.Register(coins);
    }
    static void TearDownTestSuite() { tolvan::testing::TestIsolation::ResetProcessState(); }
    // Without this, the level set by the reward pool test would reach the tests that run after it.
    void TearDown() override { Storage::PlayerLevelSource() = nullptr; }

    // A storage of capacity 10 holding `stored` wood.
    static Storage Holding(int32_t stored, int32_t tokens = 0) {
        Storage storage;
        storage.Update({{kWood, stored}}, 10, tokens);
        return storage;
    }
    tolvan::testing::LogCapture log;
};

TEST_F(StorageRoomTest, AFullStorageRefusesOnlyDropsThatCanReallyYieldAnItem) {
    struct Case {
        const char* what;
        int32_t stored;
        std::vector<DropTableEntry> drops;
        bool room;
    };
    // Except for the first case the storage is full or over full, so "true" there means that the
    // drop needs no room. The mixed case shows that one droppable item is enough to refuse the
    // whole list, even at weight 0.5.
    const std::vector<Case> cases = {
        {"free room lets anything in", 9, {Drop(kWood, 1, 1, 2)}, true},
        {"a full storage and an item that drops", 10, {Drop(kWood, 1, 1, 2)}, false},
        {"weight 0 cannot drop", 10, {Drop(kWood, 0, 1, 2)}, true},
        {"at most 0 cannot drop", 10, {Drop(kWood, 1, 0, 0)}, true},
        {"most below least cannot drop", 10, {Drop(kWood, 1, 3, 2)}, true},
        {"currencies never block", 10, {Drop(kCoins, 1, 5, 10)}, true},
        {"records the client does not know never block", 10, {Drop(kUnknown, 1, 1, 1)}, true},
        {"one real item among others blocks", 10, {Drop(kCoins, 1, 1, 1), Drop(kWheat, 0.5f, 1, 1)}, false},
        {"over capacity after a decrease", 14, {Drop(kWood, 1, 1, 1)}, false},
    };
    for (const Case& c : cases) {
        const Storage storage = Holding(c.stored);
        EXPECT_EQ(storage.HasRoomForLoot(c.drops), c.room) << c.what;
        // The pickup amount ignores the drops and does not go below zero: 9 stored leave 1, 10
        // leave 0, and 14 also give 0 instead of -4.
        EXPECT_EQ(storage.GetMaxPickupAmount(kWood), std::max(0, 10 - c.stored)) << c.what;
    }
}

TEST_F(StorageRoomTest, APredictedHarvestCountsAsStoredUntilTheNextMessage) {
    Storage storage = Holding(9);
    // 9 stored and 1 predicted make 10 of 10, so each room test below has to refuse.
    storage.PredictedCapacity = 1;
    EXPECT_EQ(storage.OccupiedCapacity(), 10);
    EXPECT_FALSE(storage.HasRoomForLoot(std::vector<DropTableEntry>{Drop(kWood, 1, 1, 1)}));
    EXPECT_EQ(storage.GetMaxPickupAmount(kWood), 0);
    EXPECT_FALSE(storage.HasRoomForAnyItemOfType(kWheat));
    // The message brings the same 9 wood but resets the prediction, which frees one place again.
    storage.Update(Message({{kWood, 9}}, 10));
    EXPECT_EQ(storage.PredictedCapacity, 0);
    EXPECT_TRUE(storage.HasRoomForAnyItemOfType(kWheat));
}

TEST_F(StorageRoomTest, LimitationTokensLiftTheRoomTestsButNotThePickupAmount) {
    // Full at 10 of 10, with one limitation token.
    const Storage storage = Holding(10, 1);
    EXPECT_TRUE(storage.HasRoomForLoot(std::vector<DropTableEntry>{Drop(kWood, 1, 1, 1)}));
    EXPECT_TRUE(storage.HasRoomForAnyItemOfType(kWood));
    // The token does not add capacity: 10 - 10 still leaves nothing to pick up.
    EXPECT_EQ(storage.GetMaxPickupAmount(kWood), 0);
}

TEST_F(StorageRoomTest, AFullStorageTakesEveryDescThatIsNoItem) {
    const Storage storage = Holding(10);
    EXPECT_TRUE(storage.HasRoomForAnyItemOfType(kCoins));
    EXPECT_TRUE(storage.HasRoomForAnyItemOfType(kUnknown));
    EXPECT_FALSE(storage.HasRoomForAnyItemOfType(kWheat));
}

TEST_F(StorageRoomTest, RewardPoolRowsCountOnlyWithinTheirLevelsBothEndsIncluded) {
    const Storage storage = Holding(10);
    struct Case {
        int32_t level;
        bool room;
    };
    // The storage is full, so a row within its levels finds no room, while a row outside them is
    // skipped and blocks nothing.
    for (const Case c : {Case{9, true}, Case{10, false}, Case{20, false}, Case{21, true}}) {
        // The level is copied into the function, so it does not refer to the loop variable.
        Storage::PlayerLevelSource() = [level = c.level] { return level; };
        EXPECT_EQ(storage.HasRoomForLoot(std::vector<RewardPoolEntry>{Pool(kWood, 10, 20)}), c.room)
            << "level " << c.level;
    }
}

TEST_F(StorageRoomTest, AMessageNamingADescTwiceCountsItsLastAmountAtItsFirstPlaceAndSaysSo) {
    Storage storage;
    // Wood comes as 4 and then as 7. The 7 replaces the 4, so the fill level is 7 + 2 = 9 and not
    // the 13 of all three entries added up.
    storage.Update(Message({{kWood, 4}, {kWheat, 2}, {kWood, 7}}, 50));
    EXPECT_EQ(storage.GetItemAmount(kWood), 7);
    EXPECT_EQ(storage.OccupiedCapacity(), 9) << "the fill level agrees with the amounts listed";
    EXPECT_TRUE(log.AnyContains("1 duplicate entry in one list (first: desc 20010); keeping the last of each"));
    const std::vector<Item> listed = storage.GetFilteredItems();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].Desc->id, kWood) << "in the message's order";
    EXPECT_EQ(listed[1].Desc->id, kWheat);
}

TEST_F(StorageRoomTest, TheListingKeepsTheMessagesOrderFiltersAndLeavesOutUnknownIds) {
    Storage storage;
    // A storage that has had no message yet lists nothing.
    EXPECT_TRUE(storage.GetFilteredItems().empty());
    storage.Update(Message({{kWheat, 3}, {kUnknown, 1}, {kWood, 5}}, 50));
    const std::vector<Item> all = storage.GetFilteredItems();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Desc->id, kWheat);
    EXPECT_EQ(all[0].StackSize, 3);
    // Listed stacks carry index -1 because they stand in no slot, unlike the item made by
    // EmptySlot below.
    EXPECT_EQ(all[0].Index, -1);
    EXPECT_FALSE(all[0].IsReserved);
    EXPECT_EQ(all[1].Desc->id, kWood);
    const std::vector<Item> wood = storage.GetFilteredItems([](const ItemDesc& desc) { return desc.id == kWood; });
    ASSERT_EQ(wood.size(), 1u);
    EXPECT_EQ(wood[0].StackSize, 5);
}

TEST_F(StorageRoomTest, TheFillRatioIsZeroWhileTheCapacityIsZero) {
    Storage storage;
    EXPECT_EQ(storage.FillRatio(), 0.0f) << "no NaN before the first storage message";
    // Stored goods with a capacity of 0 would divide 5 by 0; the ratio is held at 0 instead.
    storage.Update(Message({{kWood, 5}}, 0));
    EXPECT_EQ(storage.FillRatio(), 0.0f);
    // 5 of 20 is a quarter.
    storage.Update(Message({{kWood, 5}}, 20));
    EXPECT_FLOAT_EQ(storage.FillRatio(), 0.25f);
}

TEST(ItemTest, SamenessIgnoresTheReservedMarkAndAnEmptySlotHasNothing) {
    const Item slot = Item::EmptySlot(3);
    EXPECT_EQ(slot.Desc, nullptr);
    EXPECT_EQ(slot.Index, 3);
    EXPECT_EQ(slot.StackSize, 0);
    Item reserved = slot.Clone();
    reserved.IsReserved = true;
    // The two differ in the reserved mark alone, which does not count; the stack size changed
    // below does.
    EXPECT_TRUE(slot.IsSame(reserved));
    reserved.StackSize = 1;
    EXPECT_FALSE(slot.IsSame(reserved));
    // An item without a record prints its name as null. The search ends before the unique id's
    // value, which is left open.
    EXPECT_NE(slot.ToString().find("[Item] (name=null, index=3, stackSize=0, uniqueId="), std::string::npos);
}

}  // namespace
}  // namespace tolvan
