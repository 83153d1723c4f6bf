// The operations the design records carry: skip costs, unlock tables, gifting levels, day
// phases, the fake friend's friend record, desc amounts and the base operations.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/loca/StringPair.h"
#include "support/LogCapture.h"
#include "world/records/ConsumableDesc.h"
#include "world/desc/DescAmount.h"
#include "world/desc/DescIndex.h"
#include "world/records/FakeFriendConfigDesc.h"
#include "world/records/FeatureUnlockDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/GiftingConfigDesc.h"
#include "world/records/ItemDesc.h"
#include "world/records/LevelMoodDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "world/records/ToolDesc.h"
#include "world/records/UnlockDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using engine::LogType;

SkipTimersDesc SkipTable(std::vector<int32_t> maxTime, std::vector<int32_t> skipCost) {
    // The two lists run in parallel: skipCost[i] is the price while the time left is at most
    // maxTime[i].
    SkipTimersDesc desc;
    desc.maxTime = std::move(maxTime);
    desc.skipCost = std::move(skipCost);
    return desc;
}

TEST(SkipTimersDesc, CostsTheFirstStepThatCoversTheTimeLeft) {
    const SkipTimersDesc steps = SkipTable({60, 600, 3600}, {1, 5, 20});
    struct Case {
        int32_t seconds;
        int32_t cost;
    };
    // A limit belongs to its own step, so 60 s costs 1 and 61 s already 5. Past the last limit the
    // last price stays, and no time left costs nothing.
    for (const Case c : {Case{0, 0}, Case{30, 1}, Case{60, 1}, Case{61, 5}, Case{3600, 20}, Case{100000, 20}}) {
        EXPECT_EQ(steps.GetSkipCostFromSeconds(c.seconds), c.cost) << c.seconds << " s";
    }
    // Milliseconds are cut to whole seconds first: 999 ms becomes 0 s and costs nothing, 61000 ms
    // becomes 61 s and costs 5.
    EXPECT_EQ(steps.GetSkipCostFromMilliseconds(999), 0);
    EXPECT_EQ(steps.GetSkipCostFromMilliseconds(1000), 1);
    EXPECT_EQ(steps.GetSkipCostFromMilliseconds(61000), 5);

    const SkipTimersDesc free = SkipTable({60}, {0});
    EXPECT_EQ(free.GetSkipCostFromSeconds(0), 0);
    EXPECT_EQ(free.GetSkipCostFromSeconds(5), 1);  // never below one once time is left
    // The minimum of one does not apply to an empty table, which has no step to charge for.
    EXPECT_EQ(SkipTable({}, {}).GetSkipCostFromSeconds(5), 0);
}

TEST(UnlockDesc, ListsTheUnlocksOfOneLevelUpToTheFirstHigherLevel) {
    UnlockDesc desc;
    const int32_t levels[] = {1, 3, 3, 4, 3};
    // Ids 100 to 104 take the levels in turn. The scan for level 3 ends at 103, whose level is 4,
    // so 104 is left out although its level is 3: entries are expected in ascending level order.
    for (int32_t i = 0; i < 5; ++i) desc.unlocks.push_back({100 + i, levels[i]});
    EXPECT_EQ(desc.GetUnlocksForLevel(3), (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(desc.GetUnlocksForLevel(1), (std::vector<int32_t>{100}));
    EXPECT_TRUE(desc.GetUnlocksForLevel(2).empty());
}

TEST(FeatureUnlockDesc, AFeatureMissingFromTheTableIsNeverUnlocked) {
    FeatureUnlockDesc desc;
    desc.unlocks.push_back({Feature::NPC_GIFTS, 5});
    EXPECT_EQ(desc.GetFeatureUnlockLevel(Feature::NPC_GIFTS), 5);
    EXPECT_FALSE(desc.IsFeatureUnlocked(Feature::NPC_GIFTS, 4));
    EXPECT_TRUE(desc.IsFeatureUnlocked(Feature::NPC_GIFTS, 5));
    // -1 marks a missing feature and must not be compared as a level, since 1000 >= -1 would
    // unlock it.
    EXPECT_EQ(desc.GetFeatureUnlockLevel(Feature::PET_GIFTS), -1);
    EXPECT_FALSE(desc.IsFeatureUnlocked(Feature::PET_GIFTS, 1000));
}

TEST(GiftingConfigDesc, TakesTheEntryOfTheHighestLevelReached) {
    GiftingConfigDesc desc;
    desc.rewardsByLevel = {{1, 3, 50001}, {5, 5, 50001}, {10, 5, 50002}};
    std::optional<DailyLimitConfigEntry> entry;
    // Level 7 lies between the entries for 5 and 10 and takes the lower one; level 10 itself
    // already reaches its own entry.
    ASSERT_TRUE(desc.TryGetEntryForLevel(7, entry));
    EXPECT_EQ(entry->level, 5);
    ASSERT_TRUE(desc.TryGetEntryForLevel(10, entry));
    EXPECT_EQ(entry->level, 10);
    // Level 0 is below the first entry. The optional still holds the level 10 result here, so the
    // next check proves that a failed lookup clears it.
    EXPECT_FALSE(desc.TryGetEntryForLevel(0, entry));
    EXPECT_FALSE(entry.has_value());
}

TEST(LevelMoodDesc, DurationInMinutes) {
    LevelMoodDesc desc;
    desc.duration = 90;
    // 90 / 60 has to be a floating-point division; whole numbers would give 1.
    EXPECT_FLOAT_EQ(desc.DurationInMinutes(), 1.5f);
}

TEST(FakeFriendConfigDesc, AppearsAsAnOnlineFriendOnItsFarm) {
    FakeFriendConfigDesc desc;
    desc.locaName = "fakefriend.name";
    desc.level = 12;
    // Of the values checked below, only level was set on the desc; the rest hold without any
    // configuration.
    const protocol::FriendModule friendModule = desc.ToFriendModule();
    EXPECT_EQ(friendModule.playerId, -2);
    EXPECT_EQ(friendModule.state, protocol::FriendModule::State::ONLINE);
    EXPECT_EQ(friendModule.sceneType, protocol::SceneType::FARM);
    EXPECT_EQ(friendModule.level, 12);
    EXPECT_EQ(friendModule.timestamp, 0);
    EXPECT_FALSE(friendModule.isNew);
    EXPECT_TRUE(friendModule.cargoRequestAmount.empty());
    EXPECT_TRUE(friendModule.cargoRequestDescId.empty());
}

TEST(DescRecords, BaseOperationsAndOverrides) {
    ItemDesc item;
    EXPECT_TRUE(item.SupportsPlural());
    ConsumableDesc consumable;
    EXPECT_EQ(consumable.LocaDescription(), "");
    EXPECT_FALSE(consumable.SupportsPlural());
    EXPECT_TRUE(consumable.ViewType().empty());
    EXPECT_EQ(consumable.RewardCategoryKey(), "category.consumable");
    consumable.id = 20100;
    EXPECT_EQ(static_cast<const IDraggable&>(consumable).GetDescId(), 20100);
    SceneGroupDesc group;
    EXPECT_FALSE(group.ShowInLevelUnlockScreen());
    // The answer follows this flag, which is off on a new group; new recipes and tools answer
    // false.
    group.selectable = true;
    EXPECT_TRUE(group.ShowInLevelUnlockScreen());
    EXPECT_FALSE(RecipeDesc().ShowInLevelUnlockScreen());
    EXPECT_FALSE(ToolDesc().ShowInLevelUnlockScreen());
    EXPECT_TRUE(SceneDesc().isRainAllowed);
}

TEST(ItemDesc, RewardCategoryFollowsTheItemType) {
    testing::LogCapture log;
    ItemDesc item;
    item.itemType = ItemType::FISH;
    EXPECT_EQ(item.RewardCategory(), RewardCategory::Fish);
    EXPECT_EQ(item.RewardCategoryKey(), "category.fish");
    // A value that no category is mapped to. It degrades to None and an empty key, and the error
    // names the number.
    item.itemType = static_cast<ItemType>(9);
    EXPECT_EQ(item.RewardCategory(), RewardCategory::None);
    EXPECT_EQ(item.RewardCategoryKey(), "");
    EXPECT_TRUE(log.Contains(LogType::Error, "Can't resolve RewardCategory of ItemDesc with ItemType 9"));
}

class DescsInTheFrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        auto bread = std::make_shared<ItemDesc>();
        bread->id = 20052;
        bread->locaName = "item.bread";
        bread->Icon = engine::Sprite::Create("icon_bread", {128, 128});
        FrontEnd::Instance()->DesignDB().Register(bread);
    }
};

TEST_F(DescsInTheFrontEnd, ResolverDataNamesAKnownDescAndItsCount) {
    std::vector<StringPair> data;
    DescAmount(20052, 12).AddResolverData(data, "1");
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].Key, "rewardname1");
    EXPECT_EQ(data[0].value, "item.bread");
    // The name is a key still to be translated and the count is final text, hence the opposite
    // flags.
    EXPECT_TRUE(data[0].ShouldLocalize);
    EXPECT_EQ(data[1].Key, "rewardcount1");
    EXPECT_EQ(data[1].value, "12");
    EXPECT_FALSE(data[1].ShouldLocalize);

    // The vector keeps the two earlier pairs, so an unchanged size means the unknown id added
    // nothing.
    DescAmount(777, 1).AddResolverData(data, "2");
    EXPECT_EQ(data.size(), 2u);
}

TEST_F(DescsInTheFrontEnd, ARecipeWithoutAnIconShowsItsResult) {
    RecipeDesc recipe;
    recipe.result = DescAmount(20052, 1);
    // With no icon of its own, the recipe goes through its result's id 20052 to the registered
    // bread. The icon is resolved on each call, so one set later takes precedence.
    ASSERT_NE(recipe.GetResultIcon(), nullptr);
    EXPECT_EQ(recipe.GetResultIcon()->name, "icon_bread");
    recipe.Icon = engine::Sprite::Create("icon_recipe", {128, 128});
    EXPECT_EQ(recipe.GetResultIcon()->name, "icon_recipe");
    EXPECT_EQ(DescAmount::GetDescIcon(DescAmount(20052, 3))->name, "icon_bread");
}

TEST_F(DescsInTheFrontEnd, AnItemWithoutSourceHasNoSourceText) {
    ItemDesc item;
    // Zero and a negative id both mean that there is no source, and both give an empty text.
    item.sourceDescId = 0;
    EXPECT_EQ(item.GetSourceLocaSourceDescription(), "");
    item.sourceDescId = -5;
    EXPECT_EQ(item.GetSourceLocaSourceDescription(), "");
}

TEST(DescValues, ClonesAreIndependent) {
    const DescAmount original(20052, 3);
    DescAmount clone = original.Clone();
    // The clones are edited and the originals checked: shared storage would turn the 3 into 9 and,
    // below, the 2 into 5.
    clone.amount = 9;
    EXPECT_EQ(original.amount, 3);
    DescIndex index(230001, 2);
    DescIndex indexClone = index.Clone();
    indexClone.index = 5;
    EXPECT_EQ(index.index, 2);
    EXPECT_EQ(DescAmount(), DescAmount(0, 0));
}

}  // namespace
}  // namespace tolvan
