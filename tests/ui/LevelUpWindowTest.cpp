// The level-up window: unlocks of every level passed, sorted by kind and id within a level,
// and the level rewards summed per record.

#include "economy/ui/PlayerLevelUpReworkedUi.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "buildings/records/BuildingDesc.h"
#include "ui/HudTestSupport.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/UnlockDesc.h"

namespace tolvan {
namespace {

// Template of one list entry: a component of the given type whose iconLabel points through "$path"
// to the child named Label. The unlock and reward entries share this shape and differ in their
// type.
nlohmann::json Entry(const std::string& type) {
    return {{"name", "Entry"},
            {"components", {{{"$type", type}, {"iconLabel", {{"$path", "Label"}}}}}},
            {"children", {{{"name", "Label"}, {"components", {{{"$type", "Tolvan.TolvanText"}}}}}}}};
}

class LevelUpWindowTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The "$path" values name children of this same template, so renaming Level, Scroll,
        // Content or Rewards means changing both places. The root is inactive, so the window is
        // not shown merely by being instantiated.
        UiManager::RegisterElementTemplate<PlayerLevelUpReworkedUi>(engine::Template(nlohmann::json{
            {"name", "PlayerLevelUpReworkedUi"},
            {"active", false},
            {"components",
             {{{"$type", "Tolvan.PlayerLevelUpReworkedUi"},
               {"newLevelLabel", {{"$path", "Level"}}},
               {"scrollView", {{"$path", "Scroll"}}},
               {"rewardsContainer", {{"$path", "Rewards"}}},
               {"unlockedItemTemplate", Entry("Tolvan.PlayerLevelUpUnlockedItem")},
               {"rewardItemTemplate", Entry("Tolvan.ObjDescIconText")}}}},
            {"children",
             {{{"name", "Level"}, {"components", {{{"$type", "Engine.Text"}}}}},
              {{"name", "Scroll"},
               {"components", {{{"$type", "Engine.ScrollRect"}, {"content", {{"$path", "Scroll/Content"}}}}}},
               {"children", {{{"name", "Content"}, {"transform", {{"$type", "Engine.RectTransform"}}}}}}},
              {{"name", "Rewards"}}}}}));
        auto curve = std::make_shared<ExperienceDesc>();
        curve->maxLevel = 10;
        // Level 1 sits at index 0, so a level's entry is at level - 1. The loop adds nine more,
        // which makes ten entries, as many as maxLevel.
        curve->levels.push_back({0, {}});
        for (int level = 2; level <= 10; ++level) curve->levels.push_back({100, {}});
        curve->levels[3].rewards = {{50001, 10}, {50002, 1}};  // level 4
        curve->levels[4].rewards = {{50001, 20}};              // level 5
        // 50025 stands before 50001 here, yet 50001 was already seen at level 4. A sum ordered by
        // the last level, or by id, would give a different list from the expected one.
        curve->levels[5].rewards = {{50025, 2}, {50001, 5}};   // level 6
        Register(curve, 90001);
        // 20002 is registered before 20001 and also comes first in the unlocks below, so the
        // sorted result cannot be plain insertion order.
        Register(std::make_shared<ItemDesc>(), 20002);
        Register(std::make_shared<ItemDesc>(), 20001);
        Register(std::make_shared<BuildingDesc>(), 400001);
        Register(std::make_shared<RecipeDesc>(), 60010);
        // A bare ObjDesc belongs to none of the ranked kinds. With the lowest id of level 4 it
        // still has to come last, which shows that kind counts before id.
        Register(std::make_shared<ObjDesc>(), 10);
        auto unlocks = std::make_shared<UnlockDesc>();
        // Pairs of id and level, mixed on purpose. 400001 is unlocked at levels 4 and 6 and must
        // show up for both; 3 is given no record here.
        for (auto [id, level] : std::initializer_list<std::pair<int, int>>{
                 {10, 4}, {20002, 4}, {400001, 4}, {210006, 4}, {20001, 4}, {60010, 5}, {400001, 6}, {3, 6}})
            unlocks->unlocks.push_back(UnlockInfo{id, level});
        Register(unlocks, 130002);
    }
    // Keeps the order of the list. Every pointer is dereferenced, so the list must not contain
    // null.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<ObjDesc>>& descs) {
        std::vector<int> ids;
        for (const auto& d : descs) ids.push_back(d->id);
        return ids;
    }
};

TEST_F(LevelUpWindowTest, UnlocksOfALevelGoZoneBuildingRecipesAndItemsThenTheRestByIdWithinAKind) {
    // 10 has the lowest id but the last kind, and 20001 moves ahead of 20002 within the items.
    EXPECT_EQ(Ids(PlayerLevelUpReworkedUi::SortedUnlocks(4)), (std::vector<int>{210006, 400001, 20001, 20002, 10}));
    EXPECT_EQ(Ids(PlayerLevelUpReworkedUi::SortedUnlocks(6)), (std::vector<int>{400001}))
        << "an id without a record is left out";
}

TEST_F(LevelUpWindowTest, RewardsOfTheLevelsPassedAreSummedPerRecordInFirstSeenOrder) {
    struct Case {
        int from, to;
        std::vector<std::pair<int, int>> sum;
    };
    // The range leaves out from and includes to. From 3 to 6 covers levels 4, 5 and 6, so 50001
    // adds up to 10 + 20 + 5 = 35; from 4 to 5 counts level 5 alone. Equal or reversed bounds give
    // an empty sum.
    const Case cases[] = {
        {3, 6, {{50001, 35}, {50002, 1}, {50025, 2}}},
        {4, 5, {{50001, 20}}},
        {6, 6, {}},
        {6, 3, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> sum;
        for (const DescAmount& r : PlayerLevelUpReworkedUi::SummedRewards(c.from, c.to))
            sum.emplace_back(r.descId, r.amount);
        EXPECT_EQ(sum, c.sum) << c.from << " -> " << c.to;
    }
}

TEST_F(LevelUpWindowTest, OpeningListsEveryUnlockThenOneEntryPerSummedReward) {
    auto* window = manager->OpenElement<PlayerLevelUpReworkedUi>([](PlayerLevelUpReworkedUi& w) { w.Setup(3, 6); });
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->newLevelLabel->text(), "6");
    std::vector<std::string> rewards;
    int unlockEntries = 0;
    for (const auto& item : window->UnlockedItems()) {
        // Unlock and reward entries come back in one list, so the parent container is what tells
        // them apart.
        if (item->transform()->parent() == window->rewardsContainer.Get()) rewards.push_back(item->iconLabel->text());
        else ++unlockEntries;
    }
    // Five unlocks at level 4, 60010 at level 5 and 400001 at level 6; the id 3 adds no entry.
    EXPECT_EQ(unlockEntries, 5 + 1 + 1);
    EXPECT_EQ(rewards, (std::vector<std::string>{"35", "1", "2"}));

    window->Close();
    Step();
    // The same window object is used again, now for level 6 alone: one unlock and two rewards.
    // Entries kept from the first showing, 7 unlocks and 3 rewards, would make the size 13.
    window->Setup(5, 6);
    window->Open();
    EXPECT_EQ(window->UnlockedItems().size(), 1u + 2u) << "a new showing starts from empty lists";
}

}  // namespace
}  // namespace tolvan
