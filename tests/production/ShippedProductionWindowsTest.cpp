// The production and crafting windows on the templates the app ships: each entry and slot
// widget shows the parts of its state, an ingredient dragged into a free crafting slot's
// area crafts there, and the production entries' buttons collect and skip.

#include <gtest/gtest.h>

#include "ui/kernel/PopupHeader.h"
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/loca/LocalizableString.h"
#include "economy/Wallet.h"
#include "production/Storage.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "net/time/ServerTime.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/CraftingBuildingView.h"
#include "production/buildings/ProductionBuildingDesc.h"
#include "production/buildings/ProductionBuildingView.h"
#include "production/buildings/ProductionItemCollectBacker.h"
#include "production/ui/CraftingUi.h"
#include "production/ui/CraftingUiSlot.h"
#include "production/ui/ProductionQueueUi.h"
#include "production/ui/ProductionUi.h"
#include "protocol/CraftingBuildingSpawnModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/PerformInstantCraftingRequestModule.h"
#include "protocol/ProductionBuildingSkipProduceRequestModule.h"
#include "protocol/ProductionBuildingSpawnModule.h"
#include "support/BuildingSpawn.h"
#include "ui/ShippedWindowTest.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/kernel/UiFadeContainer.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

using protocol::CraftingSlotModule;
using protocol::ProductionSlotModule;

// Builds small design records from JSON, spawns a mill or a bakery with chosen slots and opens its
// window through the manager, which hands the window its building view. A step then lets the
// widgets take on their state, which the tests read by part name. Taps, or a faked drag, drive the
// widgets, and the requests they cause are read back from the sender. Records have to be
// registered before a building is spawned from them, and slot times are set relative to the server
// clock.
constexpr int32_t kWheat = 21002;

class ShippedProductionWindowsTest : public testing::ShippedWindowTest {
protected:
    // The base set-up runs first, because Record goes through FrontEnd::Instance() without a null
    // check.
    void SetUp() override {
        ShippedWindowTest::SetUp();
        wheat = Record<ItemDesc>(kWheat, R"({"itemType": 1})");
        Record<ItemDesc>(21001, R"({"itemType": 4})");
        Record<RecipeDesc>(31001, R"({"result": {"descId": 21001, "amount": 1}})");
        // maxTime and skipCost are read in pairs: up to 60 s costs 2, up to 3600 s costs 9. The 90
        // s left in the production test fall into the second step of this record, which is why 9
        // is expected there and not the 4 of the next one.
        Record<SkipTimersDesc>(140003, R"({"maxTime": [60, 3600], "skipCost": [2, 9]})");
        Record<SkipTimersDesc>(140005, R"({"maxTime": [60, 3600], "skipCost": [1, 4]})");
        // Twenty of the hard currency cover the skip price of 9 that the production test pays.
        Game::Wallet().SetWalletData({DescAmount(Wallet::HardCurrencyDescId, 20)});
        // The storage has room for 50 but holds no wheat, so the wheat of the crafting test comes
        // from the dragged stack alone.
        Game::Items().Update({}, 50, 0);
        // The tests write this handler's fields directly instead of playing a drag gesture.
        drag = engine::GameObject::Create("Drag")->AddComponent<DragAndDropHandler>();
    }
    void TearDown() override {
        // The views go first, followed by a step, while the fixture they were spawned in still
        // stands. The storage and the wallet are shared, so they are emptied for the next test.
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
        Game::Items().Update({}, 0, 0);
        Game::Wallet().SetWalletData({});
        ShippedWindowTest::TearDown();
    }

    // The bakery of that record with those slots, its production window open on it.
    ProductionUi* OpenBakery(const std::shared_ptr<ProductionBuildingDesc>& bakery, std::vector<ProductionSlotModule> slots) {
        protocol::ProductionBuildingSpawnModule spawn;
        spawn.slots = std::move(slots);
        // 40 is the building's object id; one test looks the view up by it, another expects it in
        // the collect request.
        auto* view = Spawn<ProductionBuildingView>(bakery, 40, spawn);
        // Null is passed on to the caller, whose ASSERT_NE on the window then ends the test.
        if (view == nullptr) return nullptr;
        return manager->OpenElement<ProductionUi>([view](ProductionUi& ui) { ui.SetProductionBuildingView(view); });
    }

    // Makes a T from JSON text by way of the type registry's field reader and registers it in the
    // design database, so that other records can refer to it by id. T has to be a registered type,
    // because the result of Find is dereferenced unchecked.
    template <typename T>
    std::shared_ptr<T> Record(int32_t id, const std::string& text) {
        auto desc = std::make_shared<T>();
        engine::ReadContext context;
        engine::TypeRegistry::Find(std::type_index(typeid(T)))->ReadFields(desc.get(), nlohmann::json::parse(text), context);
        // A field that cannot be read fails the test with the JSON as its message, but the record
        // is still registered and the test goes on.
        EXPECT_EQ(context.ErrorCount(), 0) << text;
        // Set after reading, so the argument wins over an id in the text.
        desc->id = id;
        desc->name = "record " + std::to_string(id);
        FrontEnd::Instance()->DesignDB().Register(desc);
        return desc;
    }
    template <typename View, typename SpawnModule>
    View* Spawn(const std::shared_ptr<ObjDesc>& desc, int32_t objId, SpawnModule spawn) {
        // The cast gives null when the record yields another kind of view, so callers check the
        // result before using it.
        return dynamic_cast<View*>(testing::SpawnBuilding(desc, objId, spawn.ownerId, spawn));
    }
    // In milliseconds: Now() - 70'000 is 70 seconds ago.
    static int64_t Now() { return ServerTime::GetCurrentServerTime(); }
    // A part counts as shown only if it and all its parents are active. A part that is not found
    // counts as hidden, so a renamed part still satisfies an expected false; the checks for true
    // are what pin the names.
    static bool Shown(engine::Component* root, std::string_view part) {
        engine::Transform* found = root->transform()->Find(part);
        return found != nullptr && found->gameObject()->activeInHierarchy();
    }

    std::shared_ptr<ItemDesc> wheat;
    DragAndDropHandler* drag = nullptr;
};

TEST_F(ShippedProductionWindowsTest, ADragIntoAFreeCraftingSlotCraftsThereAndTheSlotCoolsDown) {
    auto mill = Record<CraftingBuildingDesc>(230401, R"({"numStartSlots": 2, "slotCooldownTime": 60000,
        "slotPrices": [{"entries": [{"descId": 50001, "amount": 30}]}],
        "resultingItem": {"descId": 21001, "amount": 1}, "ingredients": [{"descId": 21002, "amountRequired": 2}],
        "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Mill"}}]})");
    protocol::CraftingBuildingSpawnModule spawn;
    // With a cooldown of 60 s, slot 0 was last used 120 s ago and is free, while slot 1 was used
    // 10 s ago and has about 50 s to go.
    spawn.slots = {CraftingSlotModule(0, Now() - 120'000), CraftingSlotModule(1, Now() - 10'000)};
    auto* view = Spawn<CraftingBuildingView>(mill, 60, spawn);
    ASSERT_NE(view, nullptr);
    CraftingUi* window = manager->OpenElement<CraftingUi>([view](CraftingUi& ui) { ui.SetCraftingBuildingView(view); });
    ASSERT_NE(window, nullptr);
    Step();
    const auto& slots = window->SlotUis();
    // Two spawned slots and one that can still be bought, at the single price in slotPrices.
    ASSERT_EQ(slots.size(), 3u);
    const struct {
        int index;
        const char* shown;
    } parts[] = {{0, "Reward"}, {1, "Cooldown"}, {2, "Locked"}};
    // Each widget shows exactly one of the three parts; the other two have to be hidden.
    for (const auto& c : parts) {
        for (const char* part : {"Reward", "Cooldown", "Locked"})
            EXPECT_EQ(Shown(slots[c.index].Get(), part), std::string(part) == c.shown) << c.index << " " << part;
    }
    EXPECT_EQ(slots[2]->PriceText->text(), "30");

    // The stack of 2 just meets the record's amountRequired of 2.
    drag->Draggable = wheat.get();
    drag->StackSize = 2;
    drag->IsDraggingObject = true;
    engine::PointerEventData pointer;
    ASSERT_NE(slots[0]->TriggerArea.Get(), nullptr);
    // Entering the area is enough to craft; no drop or release follows.
    slots[0]->TriggerArea->OnPointerEnter(pointer);
    const auto crafted = sender.Sent<protocol::PerformInstantCraftingRequestModule>();
    ASSERT_EQ(crafted.size(), 1u);
    // The request names the mill's object id 60, the dragged wheat and the slot that was entered.
    EXPECT_EQ(*crafted[0], protocol::PerformInstantCraftingRequestModule(60, false, kWheat, 0));
    Step();
    // The test feeds in no server answer before this, so the cooldown has to show on the strength
    // of the request alone.
    EXPECT_TRUE(Shown(slots[0].Get(), "Cooldown"));
    EXPECT_FALSE(slots[0]->CooldownTime->text().empty());
    drag->IsDraggingObject = false;
}

TEST_F(ShippedProductionWindowsTest, TheCraftingWindowsHeaderNamesTheBuildingAndItsCloseButtonClosesIt) {
    auto mill = Record<CraftingBuildingDesc>(230401, R"({"locaName": "building.mill", "numStartSlots": 1,
        "slotCooldownTime": 60000, "resultingItem": {"descId": 21001, "amount": 1},
        "ingredients": [{"descId": 21002, "amountRequired": 2}],
        "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Mill"}}]})");
    protocol::CraftingBuildingSpawnModule spawn;
    // The slot's cooldown is over, so nothing but the header matters here.
    spawn.slots = {CraftingSlotModule(0, Now() - 120'000)};
    auto* view = Spawn<CraftingBuildingView>(mill, 60, spawn);
    ASSERT_NE(view, nullptr);
    CraftingUi* window = manager->OpenElement<CraftingUi>([view](CraftingUi& ui) { ui.SetCraftingBuildingView(view); });
    ASSERT_NE(window, nullptr);
    Step();
    ASSERT_TRUE(window->header);
    ASSERT_TRUE(window->header->HeaderText);
    EXPECT_EQ(window->header->HeaderText->text(), LocalizableString::Get("building.mill"));
    Tap(window->header->CloseButton.Get());
    // Closing gets a second of steps before IsShown is read, so the check does not depend on it
    // ending within one frame.
    Step(1.0);
    EXPECT_FALSE(window->IsShown);
}

// The row lives with the world bubbles in the head-up display's fading layer, which sorts
// under the windows' layer: a window, a popup or a full-screen scene over the farm (the
// wardrobe hides the head-up display) keeps its taps, wherever the building stands.
TEST_F(ShippedProductionWindowsTest, AReadyGoodsRowLivesWithTheBubblesAndTakesNoTapsWhileTheHudIsHidden) {
    // A stand-alone fading layer: the canvas group sits on the layer and the fade root below it,
    // so the group's alpha and raycast setting cover whatever hangs under the root.
    engine::GameObject* layer = engine::GameObject::CreateWithRectTransform("HudFade", manager->transform());
    engine::GameObject* fadeRoot = engine::GameObject::CreateWithRectTransform("FadeRoot", layer->transform());
    auto* fade = layer->AddComponent<UiFadeContainer>();
    fade->fadeRoot = fadeRoot->transform();
    fade->canvasGroup = layer->AddComponent<engine::CanvasGroup>();
    // Has to be set before the bakery is spawned, so that the layer is there when the row of ready
    // goods looks for its parent.
    manager->FadeContainer = fade;
    auto bakery = Record<ProductionBuildingDesc>(230301, R"({"slots": 1, "maxSlots": 1, "recipes": [31001],
        "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Bakery"}}]})");
    // Started 70 s ago and lasting 60 s, the goods have been ready for 10 s, which is what brings
    // up the row.
    ProductionUi* window = OpenBakery(bakery, {ProductionSlotModule(31001, Now() - 70'000, 60'000)});
    ASSERT_NE(window, nullptr);
    Step();
    const auto view = ObjViewRegistry::Instance().GetView<ProductionBuildingView>(40);
    ASSERT_TRUE(view);
    const ProductionItemCollectBacker* row = view->CollectIconBacker();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->transform()->parent(), fadeRoot->transform());
    // The window stands outside the layer, so fading the layer does not fade the window with it.
    EXPECT_FALSE(window->transform()->IsChildOf(layer->transform()));

    manager->ToggleHud(false);
    Step(1.0);
    // Alpha 0 alone would leave the group catching taps, so both values are checked.
    EXPECT_FALSE(fade->canvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha(), 0.0f);
    // The container belongs to this test's objects; dropping the reference keeps the teardown from
    // going through it.
    manager->FadeContainer = {};
}

TEST_F(ShippedProductionWindowsTest, EachProductionEntryShowsItsStateAndItsButtonsCollectAndSkip) {
    // Two start slots of at most four leave two to buy, at 5 and then 8.
    auto bakery = Record<ProductionBuildingDesc>(230301, R"({"slots": 2, "maxSlots": 4, "recipes": [31001],
        "slotUnlockPrices": [{"entries": [{"descId": 50002, "amount": 5}]}, {"entries": [{"descId": 50002, "amount": 8}]}],
        "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Bakery"}}]})");
    // One slot is finished, one is 10 s into its 100 s, and one is idle, marked by recipe -1.
    ProductionUi* window = OpenBakery(bakery, {ProductionSlotModule(31001, Now() - 70'000, 60'000),
                                               ProductionSlotModule(31001, Now() - 10'000, 100'000),
                                               ProductionSlotModule(-1, 0, 0)});
    ASSERT_NE(window, nullptr);
    Step();
    const auto& entries = window->Entries();
    // The entry for the next slot to buy is not among Entries() but comes from LockedEntry().
    ASSERT_EQ(entries.size(), 3u);
    ASSERT_NE(window->LockedEntry(), nullptr);
    // Both lists are needed: a widget with every part switched on would pass the shown list alone.
    const struct {
        ProductionQueueUi* entry;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } cases[] = {
        {entries[0].Get(), {"Ready"}, {"Active", "Time", "Skip", "Unlock"}},
        {entries[1].Get(), {"Active", "Time", "Progress", "Skip", "Icon"}, {"Ready", "Normal", "Unlock"}},
        {entries[2].Get(), {"Normal"}, {"Ready", "Active", "Icon", "Skip"}},
        {window->LockedEntry(), {"Unlock", "UnlockButton", "UnlockPrice"}, {"Ready", "Active", "Normal", "Skip"}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.entry, nullptr);
        for (const char* part : c.shown) EXPECT_TRUE(Shown(c.entry, part)) << c.entry->name() << " " << part;
        for (const char* part : c.hidden) EXPECT_FALSE(Shown(c.entry, part)) << c.entry->name() << " " << part;
    }
    // 90 s left: the hour step's price, on the skip button.
    EXPECT_EQ(At<TolvanText>(entries[1].Get(), "Skip/Text")->text(), "9");
    EXPECT_FALSE(At<TolvanText>(entries[1].Get(), "Time")->text().empty());
    // Three slots of two start slots: the second price is next.
    EXPECT_EQ(At<TolvanText>(window->LockedEntry(), "UnlockPrice/Text")->text(), "8");

    Tap(entries[1]->skipButton.Get());
    const auto skips = sender.Sent<protocol::ProductionBuildingSkipProduceRequestModule>();
    ASSERT_EQ(skips.size(), 1u);
    // The request carries the price that the button showed.
    EXPECT_EQ(skips[0]->expectedCost, 9);
    Tap(entries[0]->productionReadyButton.Get());
    // Sent picks requests by type, so the skip request sent before does not count here.
    const auto collects = sender.Sent<protocol::InteractionRequestModule>();
    ASSERT_EQ(collects.size(), 1u);
    EXPECT_EQ(*collects[0], protocol::InteractionRequestModule(40, -1));
}

TEST_F(ShippedProductionWindowsTest, TheProductionWindowsHeaderNamesTheBuildingAndItsCloseButtonClosesIt) {
    auto bakery = Record<ProductionBuildingDesc>(230301, R"({"locaName": "building.bakery", "slots": 1, "maxSlots": 1,
        "recipes": [31001], "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Bakery"}}]})");
    ProductionUi* window = OpenBakery(bakery, {ProductionSlotModule(-1, 0, 0)});
    ASSERT_NE(window, nullptr);
    Step();
    ASSERT_TRUE(window->header);
    ASSERT_TRUE(window->header->HeaderText);
    EXPECT_FALSE(window->header->HeaderText->text().empty());
    // Checked before the tap, so the false at the end is known to come from the close button.
    EXPECT_TRUE(window->IsShown);
    Tap(window->header->CloseButton.Get());
    Step(1.0);
    EXPECT_FALSE(window->IsShown);
}

}  // namespace
}  // namespace tolvan
