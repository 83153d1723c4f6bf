// The building-upgrade window from the shipped template: the cycle of the buildings that
// can be upgraded now, the next tier's costs, stat and level from the records, payments one
// request per unpaid resource (with the premium offer for what is missing), a refused
// payment that leaves the row unpaid, the close on a new tier, and the upgrade button's
// states.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "buildings/UpgradableBuildingView.h"
#include "buildings/records/UpgradableBuildingDesc.h"
#include "buildings/ui/BuildingUpgradeElementUi.h"
#include "buildings/ui/BuildingUpgradeUi.h"
#include "buildings/ui/UpgradeBuildingButton.h"
#include "core/Account.h"
#include "economy/PlayerExp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/BuildingPayUpgradeRequestModule.h"
#include "protocol/BuildingUpgradeResponseModule.h"
#include "protocol/UpgradableBuildingSpawnModule.h"
#include "support/BuildingSpawn.h"
#include "support/HundredPerLevelCurve.h"
#include "support/LogCapture.h"
#include "ui/PopupTestSupport.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

using testing::Coins;
using testing::Gems;
using testing::Wheat;

// Drives the upgrade window and its button from end to end: a test builds a building record in
// memory, spawns a view from it, opens the window on that view, then reads labels, rows and the
// requests that went out. Player level, owned resources, the view registry and the list of
// upgradable buildings are global state, so level and account are set before a view is spawned,
// and the views are dropped after the test. Server answers are imitated by dispatching a response
// module to an object id.
constexpr int64_t kMe = 1001;

class BuildingUpgradeUiTest : public testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The level curve has to be registered before SetLevel, since the tests set experience
        // points and expect the level that follows from them.
        FrontEnd::Instance()->DesignDB().Register(testing::HundredPerLevelCurve());
        // Spawn gives its buildings this same owner, so they count as the player's own.
        Game::Account().MyPlayerId = kMe;
        SetLevel(5);
    }
    void TearDown() override {
        // The views go first, then one step lets pending destruction finish, and after that the
        // static list is emptied. A building left in that list would turn up in the next test's
        // cycle and change its size and order.
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
        UpgradableBuildingView::UpgradableBuildings().clear();
        PopupTest::TearDown();
    }
    std::vector<StringPair> Texts() const override {
        return {{"building.silo", "Silo"},
                {"building.house", "House"},
                {"buildingupgrade.buildinglevel", "level {level}"},
                {"upgradebuildingbutton.upgrade", "Upgrade"},
                {"upgradebuildingbutton.maxtier", "Fully upgraded"},
                {"upgradebuildingbutton.unavailable", "Upgrade unavailable"},
                {"upgradebuildingbutton.playerlevel", "Needs level {playerlevel}"}};
    }
    // Experience is stored as a running total at 100 points a level, starting from 0 at level 1:
    // SetLevel(5) stores 400 and SetLevel(3) stores 200.
    static void SetLevel(int level) { Game::PlayerExp().SetTotal((level - 1) * 100); }

    // tiers: (minPlayerLevel, upgradeValue, cost) per tier.
    struct Tier {
        int minLevel;
        int value;
        std::vector<DescAmount> cost;
    };
    // Builds the record as JSON and reads it through the type registry, so the tests cover the
    // same field names a record is read by. Tier 0 is the first entry of the list, and a building
    // at tier n is upgraded to entry n + 1.
    static std::shared_ptr<UpgradableBuildingDesc> Desc(int32_t id, const char* name, BuildingUpgradeStat stat,
                                                        const std::vector<Tier>& tiers) {
        nlohmann::json record = {{"locaName", name},
                                 {"upgradeStat", static_cast<int>(stat)},
                                 {"variants", {{{"variant", 1}, {"size", {3, 3}}, {"Model", {{"name", name}}}}}}};
        for (const Tier& tier : tiers) {
            // Made an array explicitly, so a tier without cost writes an empty list; a default
            // json value would be written as null.
            nlohmann::json entries = nlohmann::json::array();
            for (const DescAmount& part : tier.cost) entries.push_back({{"descId", part.descId}, {"amount", part.amount}});
            record["buildingTiers"].push_back(
                {{"minPlayerLevel", tier.minLevel}, {"upgradeValue", tier.value}, {"upgradeCost", {{"entries", entries}}}});
        }
        auto desc = std::make_shared<UpgradableBuildingDesc>();
        engine::ReadContext context;
        engine::TypeRegistry::Find(std::type_index(typeid(UpgradableBuildingDesc)))->ReadFields(desc.get(), record, context);
        // A misspelt or mistyped field shows up here as a read error rather than later as a
        // puzzling label.
        EXPECT_EQ(context.ErrorCount(), 0);
        // Id and name are not part of the JSON record and are therefore set by hand after the
        // read.
        desc->id = id;
        desc->name = name;
        return desc;
    }
    // Three tiers. From tier 0 the next one adds 50 storage, costs 40 coins, 3 wheat and 2 gems,
    // and needs firstLevel. Tier 2 is the last and has no successor.
    static std::shared_ptr<UpgradableBuildingDesc> Storage(int firstLevel = 1) {
        return Desc(230120, "building.silo", BuildingUpgradeStat::STORAGE_CAPACITY,
                    {{1, 0, {}}, {firstLevel, 50, {{Coins, 40}, {Wheat, 3}, {Gems, 2}}}, {9, 80, {{Coins, 90}}}});
    }
    // Both tiers carry the same level, so it makes no difference here which of the two is looked
    // at: House(6) is out of reach for the level 5 player, House(2) is not.
    static std::shared_ptr<UpgradableBuildingDesc> House(int nextLevel) {
        return Desc(230130, "building.house", BuildingUpgradeStat::ROOMS, {{nextLevel, 1, {}}, {nextLevel, 3, {{Coins, 10}}}});
    }
    // The paid list holds the desc ids of resources already handed in for the next tier. The cast
    // yields null if the spawned view is of another kind.
    UpgradableBuildingView* Spawn(const std::shared_ptr<UpgradableBuildingDesc>& desc, int32_t objId, int32_t tier = 0,
                                  std::vector<int32_t> paid = {}) {
        protocol::UpgradableBuildingSpawnModule spawn;
        spawn.upgradeTier = tier;
        spawn.upgradeResourcesPaid = std::move(paid);
        return dynamic_cast<UpgradableBuildingView*>(testing::SpawnBuilding(desc, objId, kMe, std::move(spawn)));
    }
    BuildingUpgradeUi* Show(UpgradableBuildingView* view) {
        // Setup runs in the opening callback, so the window knows its building before the step
        // that follows.
        BuildingUpgradeUi* window = manager->OpenElement<BuildingUpgradeUi>([view](BuildingUpgradeUi& w) { w.Setup(view); });
        Step();
        return window;
    }
    // Inactive rows are skipped, because the window may hold more rows than the shown tier has
    // costs.
    static std::vector<std::string> RowTexts(BuildingUpgradeUi& window) {
        std::vector<std::string> texts;
        for (const auto& row : window.requirements)
            if (row && row->gameObject()->activeSelf()) texts.push_back(row->iconText->textMesh->text());
        return texts;
    }
    // Keeps the order in which the requests were sent, so a comparison checks the order as well as
    // the set.
    std::vector<int32_t> PaidRequests() const {
        std::vector<int32_t> paid;
        for (const auto* request : sender.Sent<protocol::BuildingPayUpgradeRequestModule>()) paid.push_back(request->descId);
        return paid;
    }
};

TEST_F(BuildingUpgradeUiTest, TheCycleHoldsTheUpgradableBuildingsStorageFirstThenByLevelAndWraps) {
    // The storage building has the higher current level, 5 against 2 for the first house, yet must
    // come first: its kind outranks the level.
    auto* storage = Spawn(Desc(1, "building.silo", BuildingUpgradeStat::STORAGE_CAPACITY, {{5, 0, {}}, {1, 50, {{Coins, 1}}}}), 11);
    auto* houseAt2 = Spawn(House(2), 12);
    // Its current tier says 8, but the next tier needs 5, which a level 5 player just meets, so it
    // belongs in the cycle.
    auto* houseAt8 = Spawn(Desc(3, "building.house", BuildingUpgradeStat::ROOMS, {{8, 1, {}}, {5, 3, {{Coins, 1}}}}), 13);
    Spawn(House(6), 14);  // its next tier needs level 6: not in the cycle
    BuildingUpgradeUi* window = Show(houseAt8);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->FilteredAndSortedElements.size(), 3u);
    EXPECT_EQ(window->FilteredAndSortedElements[0].Get(), storage);
    EXPECT_EQ(window->FilteredAndSortedElements[1].Get(), houseAt2);
    EXPECT_EQ(window->FilteredAndSortedElements[2].Get(), houseAt8);
    EXPECT_TRUE(window->nextBuildingButton->gameObject()->activeSelf());
    // The window was opened on the last of three entries, so one step forward wraps to index 0,
    // and the step back from there wraps to index 2.
    window->NextBuilding();
    EXPECT_EQ(window->buildingView.Get(), storage);
    window->PreviousBuilding();
    EXPECT_EQ(window->buildingView.Get(), houseAt8);
}

TEST_F(BuildingUpgradeUiTest, OneUpgradableBuildingHidesTheCycleButtons) {
    BuildingUpgradeUi* window = Show(Spawn(Storage(), 11));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->nextBuildingButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->previousBuildingButton->gameObject()->activeSelf());
}

TEST_F(BuildingUpgradeUiTest, TheNextTiersCostLevelAndStatComeFromTheRecords) {
    Own({{Coins, 100}, {Gems, 1}}, {{Wheat, 1}});
    // Sets the storage capacity to 200, the figure shown as the current stat; the next tier's 50
    // on top gives the 250 expected below.
    Game::Items().Update({{Wheat, 1}}, 200, 0);
    BuildingUpgradeUi* window = Show(Spawn(Storage(), 11, 0, {Gems}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->buildingLabel->text(), "Silo level 2");
    EXPECT_EQ(window->currentStatsLabel->text(), "200");
    EXPECT_EQ(window->upgradedStatsLabel->text(), "250");
    // A row reads owned/needed. Gems are already paid, so that row shows the full 2/2 although the
    // player holds 1.
    EXPECT_EQ(RowTexts(*window), (std::vector<std::string>{"100/40", "1/3", "2/2"}));
    BuildingUpgradeElementUi& coins = *window->requirements[0];
    BuildingUpgradeElementUi& wheat = *window->requirements[1];
    BuildingUpgradeElementUi& gems = *window->requirements[2];
    EXPECT_TRUE(coins.useItemsButton->gameObject()->activeSelf());
    EXPECT_FALSE(coins.useGemsButton->gameObject()->activeSelf());
    EXPECT_FALSE(wheat.useItemsButton->gameObject()->activeSelf());
    EXPECT_TRUE(wheat.useGemsButton->gameObject()->activeSelf());
    // Wheat needs 3 and 1 is owned, so 2 are missing, and 2 times 1.5 makes 3 gems.
    EXPECT_EQ(wheat.replacementCost, 3) << "2 wheat at 1.5 gems each";
    EXPECT_TRUE(gems.checkmark->activeSelf());
    EXPECT_FALSE(gems.useItemsButton->gameObject()->activeSelf());
    EXPECT_FALSE(gems.helperButton->gameObject()->activeSelf());
}

// Rooms are shown as the tier's own value, 1 now and 3 after, without anything added from the
// player's stock.
TEST_F(BuildingUpgradeUiTest, AHouseShowsItsRoomsNowAndAfterTheUpgrade) {
    BuildingUpgradeUi* window = Show(Spawn(House(1), 12));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->buildingLabel->text(), "House level 2");
    EXPECT_EQ(window->currentStatsLabel->text(), "1");
    EXPECT_EQ(window->upgradedStatsLabel->text(), "3");
}

TEST_F(BuildingUpgradeUiTest, TheUpgradeButtonPaysEveryUnpaidResourceAtOnceWhenAllIsOwned) {
    Own({{Coins, 100}, {Gems, 5}}, {{Wheat, 3}});
    // Wheat is marked as paid at spawn, so the requests must leave it out and keep the cost order
    // of the other two.
    BuildingUpgradeUi* window = Show(Spawn(Storage(), 11, 0, {Wheat}));
    ASSERT_NE(window, nullptr);
    Tap(window->upgradeButton.Get());
    EXPECT_EQ(PaidRequests(), (std::vector<int32_t>{Coins, Gems}));
    EXPECT_FALSE(Shown<ConfirmPurchaseSubstitutionPopup>());
}

TEST_F(BuildingUpgradeUiTest, WhatIsMissingIsOfferedForGemsAndTheSameRequestsFollowTheConfirmation) {
    // The 50 gems cover both the 2 the tier itself costs and the 3 that replace the missing wheat.
    Own({{Coins, 100}, {Gems, 50}}, {{Wheat, 1}});
    BuildingUpgradeUi* window = Show(Spawn(Storage(), 11));
    ASSERT_NE(window, nullptr);
    Tap(window->upgradeButton.Get());
    // Nothing may be sent while the popup waits for an answer; payments start with Confirm.
    EXPECT_TRUE(PaidRequests().empty());
    auto* popup = Cached<ConfirmPurchaseSubstitutionPopup>();
    ASSERT_TRUE(Shown<ConfirmPurchaseSubstitutionPopup>());
    EXPECT_EQ(popup->purchaseGemCost, 3);
    popup->Confirm();
    EXPECT_EQ(PaidRequests(), (std::vector<int32_t>{Coins, Wheat, Gems}));
}

TEST_F(BuildingUpgradeUiTest, ARefusedPaymentLeavesTheRowUnpaidAndOnlyANewTierClosesTheWindow) {
    Own({{Coins, 100}, {Gems, 5}}, {{Wheat, 3}});
    UpgradableBuildingView* view = Spawn(Storage(), 11);
    BuildingUpgradeUi* window = Show(view);
    ASSERT_NE(window, nullptr);
    BuildingUpgradeElementUi& coins = *window->requirements[0];
    Tap(coins.useItemsButton.Get());
    EXPECT_EQ(PaidRequests(), std::vector<int32_t>{Coins});

    // Refused: the server tells the state as it stands.
    ObjView::Dispatch(protocol::BuildingUpgradeResponseModule(11, {}, 0), 11);
    EXPECT_FALSE(coins.checkmark->activeSelf());
    EXPECT_TRUE(coins.useItemsButton->gameObject()->activeSelf());
    EXPECT_TRUE(Shown<BuildingUpgradeUi>());

    // Another building's payment says nothing of this one.
    ObjView::Dispatch(protocol::BuildingUpgradeResponseModule(99, {Coins}, 1), 99);
    EXPECT_FALSE(coins.checkmark->activeSelf());
    EXPECT_TRUE(Shown<BuildingUpgradeUi>());

    // Paid list with Coins and an unchanged tier 0: the row gets its checkmark, while the window
    // stays open for the remaining costs.
    ObjView::Dispatch(protocol::BuildingUpgradeResponseModule(11, {Coins}, 0), 11);
    EXPECT_TRUE(coins.checkmark->activeSelf());
    EXPECT_TRUE(Shown<BuildingUpgradeUi>());

    // The tier rises from 0 to 1, and this is what closes the window. The row reference taken
    // above is not used after this point.
    ObjView::Dispatch(protocol::BuildingUpgradeResponseModule(11, {}, 1), 11);
    Step();
    EXPECT_FALSE(Shown<BuildingUpgradeUi>());
}

TEST_F(BuildingUpgradeUiTest, ABuildingThatCannotBeUpgradedNowIsRefusedWithTheError) {
    testing::LogCapture log;
    // The next tier needs level 6 and the player has 5. The result of Show is ignored, since the
    // checks are the logged error and the window not being shown.
    Show(Spawn(House(6), 14));
    EXPECT_TRUE(log.AnyContains("This building currently can not be upgraded"));
    EXPECT_FALSE(Shown<BuildingUpgradeUi>());
}

TEST_F(BuildingUpgradeUiTest, TheUpgradeButtonSaysWhyThereIsNoUpgradeOrOpensTheWindow) {
    struct Case {
        const char* name;
        int tier;
        bool building;
        const char* label;
        bool interactable;
    };
    SetLevel(3);
    // The next tier needs level 4, one above the level just set, so the same record serves the
    // refused and the allowed case.
    auto desc = Storage(4);
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform("Button");
    auto* button = object->AddComponent<UpgradeBuildingButton>();
    // The order matters: the last case raises the level for good, and it leaves the button in the
    // state that the tap after the loop needs.
    for (const Case& c : {Case{"no building", 0, false, "Upgrade unavailable", false},
                          Case{"last tier", 2, true, "Fully upgraded", false},
                          Case{"level too low", 0, true, "Needs level 4", false},
                          Case{"upgradable", 0, true, "Upgrade", true}}) {
        if (std::string(c.name) == "upgradable") SetLevel(4);
        // Without a building the button is set up with null and must answer with its unavailable
        // label.
        UpgradableBuildingView* view = c.building ? Spawn(desc, 20 + c.tier, c.tier) : nullptr;
        engine::GameObject* label = engine::GameObject::CreateWithRectTransform("Label", object->transform());
        button->TextComponent = label->AddComponent<TolvanText>();
        button->Setup(view);
        EXPECT_EQ(button->TextComponent->text(), c.label) << c.name;
        EXPECT_EQ(button->interactable(), c.interactable) << c.name;
    }
    // Works on the view from the last case, the one that can be upgraded; a tap then opens the
    // window itself.
    Tap(button);
    EXPECT_TRUE(Shown<BuildingUpgradeUi>());
    engine::Object::Destroy(object);
}

}  // namespace
}  // namespace tolvan
