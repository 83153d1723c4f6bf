// The crafting window: slot widgets by the server's signed slot indexes, the slot on sale,
// and crafting by dragging an ingredient into free slots, with the storage room, the
// purchase of a missing amount and the predicted cooldown on both paths.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "production/ProductionFixture.h"
#include "production/Storage.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/CraftingBuildingView.h"
#include "production/ui/CraftingUi.h"
#include "production/ui/CraftingUiSlot.h"
#include "tutorial/TutorialManager.h"
#include "production/ui/ProductionPopups.h"
#include "protocol/CraftingBuildingSpawnModule.h"
#include "protocol/CraftingBuildingUpdateResponseModule.h"
#include "protocol/PerformInstantCraftingRequestModule.h"
#include "ui/drag/DragAndDropHandler.h"
#include "world/records/ItemDesc.h"

namespace tolvan {
namespace {

using protocol::CraftingSlotModule;
using Result = CraftingUiSlot::DragResult;

// Both ids are also written out in the JSON of Mill, wheat as the ingredient and flour as the
// result, and have to agree with it.
constexpr int32_t kWheat = 21002;
constexpr int32_t kFlour = 21001;

// Keeps what the window asked for instead of opening popups.
class RecordingPopups : public ProductionPopups {
public:
    // The purchase is kept and not run. A test calls it later to play the player's consent, so it
    // can check what holds before and after.
    void Substitution(const Price& missing, std::function<void()> purchase, BaseWindow*) override {
        substitutions.push_back(missing);
        purchases.push_back(std::move(purchase));
    }
    void ConfirmSlotPurchase(const Price& price, std::function<void()> confirm) override {
        slotPrices.push_back(price);
        confirms.push_back(std::move(confirm));
    }
    // Only counts; the callback is dropped, so nothing follows from the message.
    void StorageFull(std::function<void()>) override { ++storageFull; }
    void OpenPremiumShop() override { ++shops; }

    std::vector<Price> substitutions;
    std::vector<std::function<void()>> purchases;
    std::vector<Price> slotPrices;
    std::vector<std::function<void()>> confirms;
    int storageFull = 0;
    int shops = 0;
};

class CraftingUiTest : public testing::ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        ProductionPopups::Install(&popups);
        wheat = Record<ItemDesc>(kWheat, R"({"itemType": 1})");
        Record<ItemDesc>(kFlour, R"({"itemType": 4})");
        window = engine::GameObject::Create("CraftingUi")->AddComponent<CraftingUi>();
        drag = engine::GameObject::Create("Drag")->AddComponent<DragAndDropHandler>();
    }
    // The global pointer refers to a member of this fixture, so it is taken back before anything
    // is torn down.
    void TearDown() override {
        ProductionPopups::Install(nullptr);
        ProductionFixture::TearDown();
    }

    // A mill that takes 2 wheat (or `take`) for `make` flour, with free slots 0..slots-1.
    CraftingBuildingView* Mill(int slots, int take = 2, int make = 1, int prices = 1) {
        std::string priceList;
        for (int i = 0; i < prices; ++i) priceList += std::string(i ? "," : "") + R"({"entries": [{"descId": 50001, "amount": 30}]})";
        auto desc = Record<CraftingBuildingDesc>(230401, R"({"numStartSlots": )" + std::to_string(slots) +
                                                             R"(, "slotCooldownTime": 60000, "slotPrices": [)" + priceList +
                                                             R"(], "resultingItem": {"descId": 21001, "amount": )" +
                                                             std::to_string(make) + R"(}, "ingredients": [{"descId": 21002, "amountRequired": )" +
                                                             std::to_string(take) + R"(}],
            "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Mill"}}]})");
        protocol::CraftingBuildingSpawnModule spawn;
        // The cooldown is 60 s and each slot started 120 s ago, so all of them are free.
        for (int i = 0; i < slots; ++i) spawn.slots.emplace_back(static_cast<int8_t>(i), Now() - 120'000);
        CraftingBuildingView* view = Spawn<CraftingBuildingView>(desc, 60, spawn);
        // The window needs its building before RefreshData can make the slot widgets. A later call
        // of Mill moves the same window to the new building.
        window->SetCraftingBuildingView(view);
        window->RefreshData();
        return view;
    }
    // Sets the handler's fields directly instead of calling StartObjDragging, so a test can enter
    // a slot with a chosen stack without going through the start of a drag.
    void Drag(int stack) {
        drag->Draggable = wheat.get();
        drag->StackSize = stack;
        drag->IsDraggingObject = true;
    }

    RecordingPopups popups;
    // The drag handler gets a plain pointer to this record, so the fixture holds on to it for the
    // whole test.
    std::shared_ptr<ItemDesc> wheat;
    CraftingUi* window = nullptr;
    DragAndDropHandler* drag = nullptr;
};

TEST_F(CraftingUiTest, EachSlotGetsAWidgetAndTheNextOneIsOnSale) {
    Mill(2);
    // Two slots of the building and one widget for the slot on sale, which comes last.
    ASSERT_EQ(window->SlotUis().size(), 3u);
    EXPECT_EQ(window->SlotUis()[0]->CurrentlyShown(), CraftingUiSlot::Shown::Reward);
    EXPECT_EQ(window->SlotUis()[2]->CurrentlyShown(), CraftingUiSlot::Shown::Locked);
    EXPECT_EQ(window->SlotUis()[2]->PriceLabel(), "30");
    window->SlotUis()[2]->PurchaseButtonClicked();
    ASSERT_EQ(popups.slotPrices.size(), 1u);
    // The click only asks for confirmation; running the kept callback stands for the player's yes.
    // One request in all may have gone out by then.
    popups.confirms[0]();
    EXPECT_EQ(sender.sent.size(), 1u);
}

TEST_F(CraftingUiTest, ASlotIndexOutsideTheWidgetsFromTheServerIsLoggedAndNotShown) {
    // Without prices there is no slot on sale, so a third widget can only come from the valid
    // index 2 in the last case.
    CraftingBuildingView* view = Mill(2, 2, 1, 0);
    const struct {
        int8_t index;
        bool shown;
    } cases[] = {{-1, false}, {-128, false}, {9, false}, {2, true}};
    for (const auto& c : cases) {
        // Cleared for each case, so that a message about an earlier index cannot satisfy the
        // check.
        log.Clear();
        ObjView::Dispatch(protocol::CraftingBuildingUpdateResponseModule(60, {CraftingSlotModule(c.index, Now())}), 60);
        window->RefreshData();
        // The index is printed as an int because a stream would write an int8_t as a character.
        EXPECT_EQ(log.AnyContains("the server sent slot index " + std::to_string(c.index)), !c.shown) << int{c.index};
    }
    EXPECT_EQ(window->SlotUis().size(), 3u);
    // The four updates add up in the building: 2 + 4 = 6 entries, with the indexes that have no
    // widget among them. Only the window leaves those out.
    EXPECT_EQ(view->GetSlotData().size(), 6u);
}

TEST_F(CraftingUiTest, AStackOfFiveCraftsTwiceThenOffersTheMissingOneAndEndsTheDrag) {
    CraftingBuildingView* view = Mill(3);
    Drag(5);
    std::vector<Result> results;
    for (const auto& slot : window->SlotUis()) {
        // The slot on sale is passed over, which leaves the three free ones. Each crafting takes 2
        // from the stack, so 5 becomes 3 and then 1, and the third slot lacks 1 wheat.
        if (slot->CurrentlyShown() != CraftingUiSlot::Shown::Locked) results.push_back(slot->OnDraggedItemEntered());
    }
    EXPECT_EQ(results, (std::vector<Result>{Result::Crafted, Result::Crafted, Result::Substitution}));
    EXPECT_EQ(sender.Sent<protocol::PerformInstantCraftingRequestModule>().size(), 2u);
    EXPECT_EQ(view->AmountOfSlotsInCooldown(), 2);
    ASSERT_EQ(popups.substitutions.size(), 1u);
    EXPECT_EQ(popups.substitutions[0].entries, std::vector<DescAmount>{DescAmount(kWheat, 1)});
    // The offer ends the drag, so moving on over further slots cannot craft or ask again.
    EXPECT_FALSE(drag->IsDraggingObject);
}

TEST_F(CraftingUiTest, ABoughtSubstitutionPredictsTheCooldownAsAnAffordableCraftingDoes) {
    CraftingBuildingView* view = Mill(1);
    Drag(1);
    EXPECT_EQ(window->SlotUis()[0]->OnDraggedItemEntered(), Result::Substitution);
    // The offer alone must not start a cooldown, since the player may still decline it.
    EXPECT_EQ(view->AmountOfSlotsInCooldown(), 0);
    ASSERT_EQ(popups.purchases.size(), 1u);
    popups.purchases[0]();
    const auto requests = sender.Sent<protocol::PerformInstantCraftingRequestModule>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(*requests[0], protocol::PerformInstantCraftingRequestModule(60, true, kWheat, 0));
    // The slot cools as soon as the purchase runs: the server has sent nothing, and the test does
    // not refresh the window either.
    EXPECT_EQ(view->AmountOfSlotsInCooldown(), 1);
    EXPECT_EQ(window->SlotUis()[0]->CurrentlyShown(), CraftingUiSlot::Shown::Cooldown);
    // A cooling slot takes nothing more.
    Drag(4);
    // The new stack of 4 would be enough for the 2 wheat needed, so it is the cooldown that turns
    // it away.
    EXPECT_EQ(window->SlotUis()[0]->OnDraggedItemEntered(), Result::Ignored);
}

TEST_F(CraftingUiTest, AFullStorageRefusesOnlyARecipeThatMakesMoreThanItTakes) {
    // Fills the storage with 10 wheat. Taking 3 and making 1 leaves 8, which fits; taking 1 and
    // making 2 would leave 11, which does not.
    Game::Items().Update({{kWheat, 10}}, 10, 0);
    const struct {
        int take;
        int make;
        Result result;
    } cases[] = {{3, 1, Result::Crafted}, {1, 2, Result::StorageFull}};
    for (const auto& c : cases) {
        Mill(1, c.take, c.make);
        // Five is more than either recipe takes, so a missing ingredient cannot be the reason for
        // the result.
        Drag(5);
        EXPECT_EQ(window->SlotUis()[0]->OnDraggedItemEntered(), c.result) << c.take << " for " << c.make;
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
    }
    EXPECT_EQ(popups.storageFull, 1);
}

TEST_F(CraftingUiTest, ADragStartShowsTheStorageHintWhereTheResultWouldNotFitAndEachSlotIsATutorialTarget) {
    Game::Items().Update({{kWheat, 10}}, 10, 0);
    const struct {
        int take;
        int make;
        bool hint;
    } cases[] = {{3, 1, false}, {1, 2, true}};
    for (const auto& c : cases) {
        Mill(2, c.take, c.make);
        CraftingUiSlot* first = window->SlotUis()[0].Get();
        ASSERT_NE(first, nullptr);
        // The real start of a drag is needed here, because the slots show their hint in answer to
        // it. The hint follows the same sum as the crafting: 8 fits and 11 does not.
        drag->StartObjDragging(*wheat);
        EXPECT_EQ(first->IsStorageHintShown(), c.hint) << c.take << " for " << c.make;
        EXPECT_EQ(window->SlotUis()[1]->IsStorageHintShown(), c.hint);
        drag->StopObjDragging();
        EXPECT_FALSE(first->IsStorageHintShown()) << "the drag's end hides it";
        // Looked up again for the second mill, so the identifiers have to lead to the widgets now
        // in use.
        auto& registry = Game::TutorialManager().UiRegistry;
        EXPECT_EQ(registry.GetElementByIdentifier("CraftingMenu.Slot.0"), first->gameObject());
        EXPECT_EQ(registry.GetElementByIdentifier("CraftingMenu.Slot.1"), window->SlotUis()[1]->gameObject());
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
    }
}

TEST_F(CraftingUiTest, SomethingThatIsNoIngredientIsLoggedAndLeftAlone) {
    Mill(1);
    // Kept in a local variable for the whole test, because the drag handler stores only the plain
    // pointer.
    const auto flour = FrontEnd::Instance()->DesignDB().GetById<ItemDesc>(kFlour);
    drag->Draggable = flour.get();
    drag->StackSize = 3;
    drag->IsDraggingObject = true;
    // The stack of 3 is large enough for the recipe, so only the kind of item can be the reason.
    // Nothing may be sent.
    EXPECT_EQ(window->SlotUis()[0]->OnDraggedItemEntered(), Result::NotIngredient);
    EXPECT_TRUE(log.AnyContains("Dragged item is not valid ingredient for this crafting building: record 21001"));
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(CraftingUiTest, TheWindowKnowsWhatItMakesAndTheSlotOnSaleShowsItsCurrencyOnlyWhenItCostsSomething) {
    // The price entries of the mill name this id as their currency.
    Record<ItemDesc>(50001, R"({"itemType": 0})");
    Mill(1);
    ASSERT_NE(window->ResultingItemDesc(), nullptr);
    EXPECT_EQ(window->ResultingItemDesc()->id, kFlour);
    // The mill has one slot and one price, so the last widget is the slot on sale.
    CraftingUiSlot* onSale = window->SlotUis().back().Get();
    auto* iconObject = engine::GameObject::CreateWithRectTransform("PriceIcon", onSale->transform());
    onSale->PriceIcon = engine::Handle<engine::Image>(iconObject->AddComponent<engine::Image>());
    onSale->SetPurchaseData(Price::CreatePrice({DescAmount(50001, 30)}));
    EXPECT_TRUE(iconObject->activeSelf());
    onSale->SetPurchaseData(Price());
    EXPECT_FALSE(iconObject->activeSelf()) << "a free slot shows no currency";
    // An empty price puts the text for no cost in place of a number; here it comes out as its key.
    EXPECT_EQ(onSale->PriceLabel(), "tooltips.no_cost");
}

}  // namespace
}  // namespace tolvan
