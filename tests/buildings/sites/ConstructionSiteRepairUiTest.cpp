// The repair window on the template the app ships: a tap on a site that waits for goods opens
// it on that site, the sites on offer come in their kind and level order and cycle, the
// delivery and the purchase of what is missing reach the server, and the OK button is a
// tutorial target while the window is open.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "buildings/records/ConstructionSiteDesc.h"
#include "core/Account.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "buildings/ui/ConstructionSiteRepairUi.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/ProductionBuildingDesc.h"
#include "protocol/BuildingRepairRequestModule.h"
#include "protocol/ConstructionSiteSkipRequestModule.h"
#include "protocol/ConstructionSiteSpawnModule.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupTestSupport.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

using testing::Gems;
using testing::Wheat;

// The id of the site's own record. The ids below name the buildings that a site can be raising, so
// a site view carries two record ids: kSite as its own and one of the others as its building.
constexpr int32_t kSite = 230400;
constexpr int32_t kBench = 230501;
constexpr int32_t kBakery = 230502;
constexpr int32_t kLoom = 230503;
constexpr int32_t kStatue = 230504;  // still building
constexpr int32_t kTower = 230505;   // needs a level far above the player's

// Ten seconds of building, then two wheat.
constexpr const char* kWaitingRow = R"({"count": 0, "buildDuration": 10,
    "buildResources": {"entries": [{"descId": 1001, "amount": 2}]}})";

// Fixture for the repair window. SetUp registers the building records and the site record, SiteOf
// then spawns sites that refer to both by id, and a tap on a spawned view opens the window whose
// offer the tests read.
class ConstructionSiteRepairUiTest : public testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The three buildings that may be offered share one row and differ in record type, so
        // their order in the window can come only from their kind.
        Building<DecorationBuildingDesc>(kBench, 0, kWaitingRow);
        Building<ProductionBuildingDesc>(kBakery, 0, kWaitingRow);
        Building<CraftingBuildingDesc>(kLoom, 0, kWaitingRow);
        // With 600 s to build and the 11 s that SiteOf lets pass, 589 s are left, so this site is
        // not yet waiting for goods.
        Building<DecorationBuildingDesc>(kStatue, 0, R"({"count": 0, "buildDuration": 600,
            "buildResources": {"entries": [{"descId": 1001, "amount": 2}]}})");
        // The same waiting row as the offered buildings, so the level requirement of 50 is the one
        // thing that keeps this site out.
        Building<DecorationBuildingDesc>(kTower, 50, kWaitingRow);
        site = std::make_shared<ConstructionSiteDesc>();
        site->id = kSite;
        FrontEnd::Instance()->DesignDB().Register(site);
    }
    void TearDown() override {
        // The views go while the base fixture is still up, a frame passes for what is destroyed
        // with a delay, and the goods are cleared before the base is torn down.
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
        Own({});
        PopupTest::TearDown();
    }

    // Builds a record of type T from a single scaling row. The row is read through the type
    // registry, as content is, and the remaining fields are set by hand. T must be registered by
    // then, since the result of Find is used directly.
    template <typename T>
    void Building(int32_t id, int32_t level, const std::string& row) {
        auto desc = std::make_shared<T>();
        engine::ReadContext context;
        engine::TypeRegistry::Find(std::type_index(typeid(T)))
            ->ReadFields(desc.get(), nlohmann::json::parse(R"({"scalingProps": [)" + row + "]}"), context);
        // A failed assertion leaves only this helper: the record stays unregistered and the
        // calling SetUp goes on.
        ASSERT_EQ(context.ErrorCount(), 0);
        desc->id = id;
        desc->name = "building " + std::to_string(id);
        desc->locaName = "item.wheat";
        desc->levelRequirement = level;
        desc->mayBuildForHc = true;
        FrontEnd::Instance()->DesignDB().Register(desc);
    }

    // A site of the building whose build time began 11 s ago.
    ConstructionSiteView* SiteOf(int32_t buildingDescId, int32_t objId) {
        // The spawn message is filled as the server would send it. Count 0 picks the row with
        // count 0 in the building's scaling rows, and the owner is the player.
        protocol::ConstructionSiteSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = kSite;
        spawn.position = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.ownerId = Game::Account().MyPlayerId;
        spawn.buildingVariant = 1;
        spawn.buildingCount = 0;
        // The start time is in milliseconds and the row's duration in seconds: 11,000 ms against
        // 10 s puts the site one second past its build time, with the two wheat still owed.
        spawn.startTime = ServerTime::GetCurrentServerTime() - 11'000;
        spawn.buildingDescId = buildingDescId;
        // The cast gives null if the factory made no view or one of another type, so a test should
        // assert the result before using it.
        return dynamic_cast<ConstructionSiteView*>(ObjViewFactory::CreateView(site, objId, spawn).Get());
    }

    static std::vector<int32_t> Offered(const ConstructionSiteRepairUi& window) {
        std::vector<int32_t> ids;
        // An entry that no longer points to a view is listed as 0 instead of being dropped, so a
        // stale entry shows up in the comparison.
        for (const auto& listed : window.FilteredAndSortedViews()) ids.push_back(listed ? listed->BuildingDescId : 0);
        return ids;
    }

    std::shared_ptr<ConstructionSiteDesc> site;
};

TEST_F(ConstructionSiteRepairUiTest, ATapOpensTheWindowOnTheSiteAndItCyclesThroughTheWaitingSitesInKindAndLevelOrder) {
    // The spawn order is bench, statue, loom, tower, bakery. It differs from the expected offer,
    // so a window that listed sites as they came would fail.
    ConstructionSiteView* bench = SiteOf(kBench, 71);
    SiteOf(kStatue, 72);
    SiteOf(kLoom, 73);
    SiteOf(kTower, 74);
    SiteOf(kBakery, 75);
    ASSERT_NE(bench, nullptr);
    bench->Interact(nullptr);

    ASSERT_TRUE(Shown<ConstructionSiteRepairUi>());
    ConstructionSiteRepairUi* window = Cached<ConstructionSiteRepairUi>();
    EXPECT_EQ(Offered(*window), (std::vector<int32_t>{kBakery, kLoom, kBench}))
        << "production, crafting, then decorations; the one still building and the one above the level left out";
    // The window opens on the tapped site and not on the first one offered: the bench is a
    // decoration, sorts last, and has index 2 of 0 to 2.
    EXPECT_EQ(window->CurrentViewIndex(), 2);
    EXPECT_TRUE(window->nextBuildingButton->gameObject()->activeSelf());
    // The price is the whole amount in the row, two wheat.
    EXPECT_EQ(window->price.entries, (std::vector<DescAmount>{{Wheat, 2}}));

    // Index 2 is the last, so one step forward wraps to 0, the bakery, and one step back from
    // there wraps to 2, the bench.
    Tap(window->nextBuildingButton.Get());
    EXPECT_EQ(window->CurrentSite()->BuildingDescId, kBakery) << "from the last to the first";
    Tap(window->previousBuildingButton.Get());
    EXPECT_EQ(window->CurrentSite()->BuildingDescId, kBench) << "from the first to the last";

    // A site that goes while the window is open leaves the offer.
    ObjViewFactory::DestroyView(73, ObjView::HARD_REMOVE);
    EXPECT_EQ(Offered(*window), (std::vector<int32_t>{kBakery, kBench}));
    // Without the loom the bench moves from index 2 to index 1, so the selection has to follow the
    // site and not keep the old number.
    EXPECT_EQ(window->CurrentSite()->BuildingDescId, kBench);
}

TEST_F(ConstructionSiteRepairUiTest, OneWaitingSiteHidesTheCyclingAndTheOkButtonIsATutorialTargetWhileOpen) {
    ConstructionSiteView* bench = SiteOf(kBench, 71);
    bench->Interact(nullptr);
    ConstructionSiteRepairUi* window = Cached<ConstructionSiteRepairUi>();
    ASSERT_NE(window, nullptr);
    // With one site a step either way would land on the same site, so both buttons are hidden.
    EXPECT_FALSE(window->nextBuildingButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->previousBuildingButton->gameObject()->activeSelf());
    auto& registry = Game::TutorialManager().UiRegistry;
    EXPECT_EQ(registry.GetElementByIdentifier("ConstructionSiteRepair.Building.ConfirmButton"),
              window->okButton->gameObject());
    window->Close();
    // A second passes before the lookup, so that a close which takes some frames has ended. The
    // entry must then be gone, not left pointing at a closed window's button.
    Step(1.0);
    EXPECT_EQ(registry.GetElementByIdentifier("ConstructionSiteRepair.Building.ConfirmButton"), nullptr);
}

TEST_F(ConstructionSiteRepairUiTest, OkDeliversTheGoodsAndAShortfallIsBoughtWithGemsAsAResourceSkip) {
    // Two wheat are exactly the price, so the tap on OK goes straight to the delivery request with
    // no purchase in between.
    Own({{Gems, 20}}, {{Wheat, 2}});
    ConstructionSiteView* bench = SiteOf(kBench, 71);
    bench->Interact(nullptr);
    ConstructionSiteRepairUi* window = Cached<ConstructionSiteRepairUi>();
    ASSERT_NE(window, nullptr);
    Tap(window->okButton.Get());
    ASSERT_EQ(sender.Sent<protocol::BuildingRepairRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::BuildingRepairRequestModule>().front()->objId, 71);
    EXPECT_FALSE(Shown<ConstructionSiteRepairUi>());
    // The request blocks the site's taps for 5 s.
    bench->Interact(nullptr);
    EXPECT_FALSE(Shown<ConstructionSiteRepairUi>());

    // One wheat against a price of two leaves a shortfall of one. The bakery is used because the
    // bench is still blocked by its request.
    Own({{Gems, 20}}, {{Wheat, 1}});
    ConstructionSiteView* bakery = SiteOf(kBakery, 72);
    bakery->Interact(nullptr);
    // The pointer from the first opening is used again, which relies on the window being cached
    // and reopened as the same object.
    Tap(window->okButton.Get());
    ASSERT_TRUE(Shown<ConfirmPurchaseSubstitutionPopup>());
    // The purchase covers only what is missing: 2 needed less 1 owned is 1 wheat, not the full
    // price.
    EXPECT_EQ(Cached<ConfirmPurchaseSubstitutionPopup>()->price.entries, (std::vector<DescAmount>{{Wheat, 1}}));
    Tap(Cached<ConfirmPurchaseSubstitutionPopup>()->okButton.Get());
    ASSERT_EQ(sender.Sent<protocol::ConstructionSiteSkipRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::ConstructionSiteSkipRequestModule>().front()->objId, 72);
    // Goods and build time are skipped with the same message, and this flag tells them apart:
    // false here, where the goods are bought.
    EXPECT_FALSE(sender.Sent<protocol::ConstructionSiteSkipRequestModule>().front()->skipBuildDuration);
    EXPECT_FALSE(Shown<ConstructionSiteRepairUi>());
    // The count is still the one from the bench, so a purchase does not send a delivery request as
    // well.
    EXPECT_EQ(sender.Sent<protocol::BuildingRepairRequestModule>().size(), 1u);
}

}  // namespace
}  // namespace tolvan
