// The production window: which recipes the drag menu offers, what a dropped recipe sends or
// asks for, the slot on sale, and the entries' states and skip prices.

#include <gtest/gtest.h>

#include <vector>

#include "economy/Events.h"
#include "economy/PlayerExp.h"
#include "economy/RunningEvent.h"
#include "economy/records/EventDesc.h"
#include "economy/Wallet.h"
#include "engine/scene/GameObject.h"
#include "production/ProductionFixture.h"
#include "production/Storage.h"
#include "production/buildings/ProductionBuildingView.h"
#include "production/ui/ProductionPopups.h"
#include "production/ui/ProductionQueueUi.h"
#include "production/ui/ProductionUi.h"
#include "production/ui/StorageFullBubbleUi.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/UiManager.h"
#include "engine/ui/Image.h"
#include "engine/animation/Animator.h"
#include "protocol/ProductionBuildingRequestModule.h"
#include "protocol/ProductionBuildingSkipProduceRequestModule.h"
#include "protocol/ProductionBuildingSpawnModule.h"
#include "protocol/ProductionBuildingUpdateResponseModule.h"
#include "world/views/ObjView.h"
#include "quests/DescProgression.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"
#include "ui/drag/DragAndDropHandler.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "support/HundredPerLevelCurve.h"

namespace tolvan {
namespace {

using protocol::ProductionSlotModule;
using State = ProductionQueueUi::State;

// Drives the production window against a spawned building and reads the outcome from its entries,
// the recorded popups, the sent modules, the tutorial registry and the log. Bakery spawns the
// building, binds it to the window and redraws; a case then drops a recipe, presses skip, or
// dispatches a server update and calls RefreshData before looking again. RecordingPopups takes the
// place of the dialogs and keeps what it was asked. Entry states are worked out from storage and
// slot times, so a case that depends on storage fills it before the redraw.
class RecordingPopups : public ProductionPopups {
public:
    // The purchase callback is kept and not run, so a case can first check that nothing was sent
    // and then play the player's consent by calling it.
    void Substitution(const Price& missing, std::function<void()> purchase, BaseWindow*) override {
        substitutions.push_back(missing);
        purchases.push_back(std::move(purchase));
    }
    // Keeps the price and drops the callback, so no slot is bought through this popup in these
    // cases.
    void ConfirmSlotPurchase(const Price& price, std::function<void()>) override { slotPrices.push_back(price); }
    void OpenPremiumShop() override { ++shops; }
    std::vector<Price> substitutions;
    std::vector<std::function<void()>> purchases;
    std::vector<Price> slotPrices;
    int shops = 0;
};

class ProductionUiTest : public testing::ProductionFixture {
protected:
    // The popups are installed before the window exists, so it cannot reach any others.
    void SetUp() override {
        ProductionFixture::SetUp();
        ProductionPopups::Install(&popups);
        Record<ItemDesc>(21001, R"({"itemType": 2})");
        Record<ItemDesc>(21002, R"({"itemType": 0})");
        // The levels are deliberately out of order, and Bakery lists the recipes unsorted too, so
        // a case that expects ascending levels or ids also checks the sorting. Each recipe needs
        // three of item 21002.
        for (int level : {8, 1, 5, 3})
            Record<RecipeDesc>(31000 + level, R"({"levelRequirement": )" + std::to_string(level) +
                                                  R"(, "result": {"descId": 21001, "amount": 1},
                "ingredients": [{"descId": 21002, "amount": 3}]})");
        Record<SkipTimersDesc>(140003, R"({"maxTime": [60, 3600], "skipCost": [2, 9]})");
        window = engine::GameObject::Create("ProductionUi")->AddComponent<ProductionUi>();
    }
    // The installed popups are a member of this fixture and die with it, so they are taken out
    // before anything else is torn down.
    void TearDown() override {
        ProductionPopups::Install(nullptr);
        ProductionFixture::TearDown();
    }

    // The slots are what the server reports; the other arguments shape the record: slots owned
    // from the start, the upper limit, and how many unlock prices are listed. Record 230301 and
    // object id 40 are reused on every call, so a case that calls this twice destroys the first
    // view and runs a frame in between.
    ProductionBuildingView* Bakery(std::vector<ProductionSlotModule> slots, int startSlots = 2, int maxSlots = 4,
                                   int prices = 2) {
        std::string priceList;
        // Prices rise in steps of five: two prices give 5 and 10, and zero leaves the list empty.
        // The comma goes before every entry but the first, which keeps the JSON valid.
        for (int i = 0; i < prices; ++i)
            priceList += std::string(i ? "," : "") + R"({"entries": [{"descId": 50002, "amount": )" +
                         std::to_string(5 * (i + 1)) + "}]}";
        auto desc = Record<ProductionBuildingDesc>(230301, R"({"slots": )" + std::to_string(startSlots) +
                                                               R"(, "maxSlots": )" + std::to_string(maxSlots) +
                                                               R"(, "recipes": [31008, 31001, 31005, 31003],
            "slotUnlockPrices": [)" + priceList + R"(], "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Bakery"}}]})");
        protocol::ProductionBuildingSpawnModule spawn;
        spawn.slots = std::move(slots);
        auto* view = Spawn<ProductionBuildingView>(desc, 40, spawn);
        window->SetProductionBuildingView(view);
        window->RefreshData();
        return view;
    }
    // A recipe id of -1 marks a slot with nothing in it.
    static ProductionSlotModule Empty() { return ProductionSlotModule(-1, 0, 0); }
    // The production is finished once agoMs reaches durationMs: Started(1'000, 60'000) has 59
    // seconds left, Started(61'000, 60'000) has been done for one.
    ProductionSlotModule Started(int64_t agoMs, int32_t durationMs) const {
        return ProductionSlotModule(31001, Now() - agoMs, durationMs);
    }

    RecordingPopups popups;
    ProductionUi* window = nullptr;
};

// At level 4 the recipes for levels 1 and 3 are allowed, 5 is the next locked one, and 8 lies
// beyond it and must not appear.
TEST_F(ProductionUiTest, TheMenuOffersEveryAllowedRecipeAndTheNextLockedOne) {
    Bakery({Empty(), Empty()});
    FrontEnd::Instance()->DesignDB().Register(testing::HundredPerLevelCurve());
    Game::PlayerExp().SetTotal(300);
    ASSERT_EQ(Game::PlayerExp().Level(), 4);
    std::vector<int32_t> levels;
    for (const auto& recipe : window->Draggables()) levels.push_back(recipe->levelRequirement);
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 3, 5}));
}

TEST_F(ProductionUiTest, ADroppedRecipeIsProducedOrItsMissingIngredientsAreOffered) {
    const auto recipe = FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(31001);
    // The recipe takes three of the ingredient, so with one stored the popup must ask for the two
    // that are missing, not for all three.
    const struct {
        const char* name;
        int32_t stored;
        bool substitute;
    } cases[] = {{"all in storage", 3, false}, {"one of three stored", 1, true}};
    for (const auto& c : cases) {
        Game::Items().Update({{21002, c.stored}}, 100, 0);
        Bakery({Started(1'000, 60'000), Empty()});
        // Cleared after Bakery, so that nothing sent while the building was set up counts as the
        // answer to the drop.
        sender.sent.clear();
        popups.substitutions.clear();
        window->OnDrop(recipe.get());
        if (c.substitute) {
            ASSERT_EQ(popups.substitutions.size(), 1u) << c.name;
            EXPECT_EQ(popups.substitutions[0].entries, std::vector<DescAmount>{DescAmount(21002, 2)}) << c.name;
            EXPECT_TRUE(sender.Sent<protocol::ProductionBuildingRequestModule>().empty()) << c.name;
            // The row before opens no substitution, so the first stored callback belongs to this
            // one. Running it sends the request, now with the substitute flag set.
            popups.purchases[0]();
        }
        const auto sent = sender.Sent<protocol::ProductionBuildingRequestModule>();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(*sent[0], protocol::ProductionBuildingRequestModule(40, c.substitute, 31001)) << c.name;
        // Both rows expect 2, so this value is not a running count of the drops.
        EXPECT_EQ(Game::DescProgression().GetValue(31001), 2) << c.name;
        // The next row spawns under the same object id, so this view has to be gone first.
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
    }
}

TEST_F(ProductionUiTest, AFullQueueOffersTheNextSlotWhileOneCanBeBought) {
    const auto recipe = FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(31001);
    // Nine ingredients are enough for the recipe, so a shortage cannot be the reason why the drop
    // is not produced.
    Game::Items().Update({{21002, 9}}, 100, 0);
    Bakery({Started(1'000, 60'000), Started(1'000, 60'000), Started(1'000, 60'000)});
    ASSERT_NE(window->LockedEntry(), nullptr);
    // Three slots less the two owned from the start give price index 1, the second entry in the
    // list, which is 10.
    EXPECT_EQ(window->GetNextUnlockSlotPrice()->entries[0].amount, 10);
    window->OnDrop(recipe.get());
    ASSERT_EQ(popups.slotPrices.size(), 1u);
    EXPECT_EQ(popups.slotPrices[0].entries[0].amount, 10);
    EXPECT_TRUE(sender.sent.empty());
    ObjViewRegistry::Instance().DestroyAllViews();
    player.RunFrames(1);
    // With the limit equal to the two slots already there, nothing is left to buy: the drop adds
    // no second slot price and no locked entry is shown.
    Bakery({Started(1'000, 60'000), Started(1'000, 60'000)}, 2, 2);
    window->OnDrop(recipe.get());
    EXPECT_EQ(popups.slotPrices.size(), 1u);
    EXPECT_EQ(window->LockedEntry(), nullptr);
}

TEST_F(ProductionUiTest, AnUnlockPriceOutsideThePriceListIsLoggedAndNoSlotIsOffered) {
    // Again the price index is 3 - 2 = 1, but the list holds a single price, so the index falls
    // just past its end although the limit of four slots would allow another.
    Bakery({Empty(), Empty(), Empty()}, 2, 4, 1);
    EXPECT_FALSE(window->GetNextUnlockSlotPrice().has_value());
    EXPECT_EQ(window->LockedEntry(), nullptr);
    EXPECT_TRUE(log.AnyContains("GetNextUnlockSlotPrice() failed! UnlockPrices:  1 UnlockPriceIndex: 1"));
}

// Storage is full at 10 of 10, so the finished slot 2 reads ReadyStorageFull instead of Ready.
// Slot 1 starts half a second in the future and still counts as Running, while slot 4, five
// seconds ahead, is Waiting: a small lead over the server's clock is tolerated.
TEST_F(ProductionUiTest, EntriesShowEachSlotsStateAndSkipWithTheirPrice) {
    Game::Items().Update({{21002, 10}}, 10, 0);
    Bakery({Started(1'000, 120'000), ProductionSlotModule(31001, Now() + 500, 60'000), Started(61'000, 60'000),
            Empty(), ProductionSlotModule(31001, Now() + 5'000, 60'000)},
           5, 5, 0);
    std::vector<State> states;
    for (const auto& entry : window->Entries()) states.push_back(entry->CurrentState());
    EXPECT_EQ(states, (std::vector<State>{State::Running, State::Running, State::ReadyStorageFull, State::Empty,
                                          State::Waiting}));
    // A finished good that cannot be collected offers no tutorial target, whereas an empty slot is
    // named after its index.
    EXPECT_EQ(window->Entries()[2]->TutorialTarget(), "");
    EXPECT_EQ(window->Entries()[3]->TutorialTarget(), "ProductionMenu.Slot.3");
    ProductionQueueUi* running = window->Entries()[0].Get();
    // 119 seconds are left, which is over the first bound of 60 and under 3600, so the second skip
    // cost applies.
    EXPECT_EQ(running->SkipCost(), 9);
    // Eight is one short of the cost, so the press leads to the shop. The single skip module
    // counted after both presses shows that this first one sent nothing.
    Game::Wallet().SetWalletData({DescAmount(50002, 8)});
    running->OnSkipPressed();
    EXPECT_EQ(popups.shops, 1);
    Game::Wallet().SetWalletData({DescAmount(50002, 9)});
    running->OnSkipPressed();
    const auto skips = sender.Sent<protocol::ProductionBuildingSkipProduceRequestModule>();
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_EQ(skips[0]->expectedCost, 9);
}

TEST_F(ProductionUiTest, ARecipeHeldOverTheWindowMarksTheFirstEmptyEntryAndItsDropProducesIt) {
    Game::Items().Update({{21002, 3}}, 100, 0);
    Bakery({Started(1'000, 60'000), Empty()});
    const auto recipe = FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(31001);
    // The handler must exist before a drag can start; it is what holds the recipe while the
    // pointer is over the window.
    auto* handlerObject = engine::GameObject::Create("DragAndDropHandler");
    auto* handler = handlerObject->AddComponent<DragAndDropHandler>();
    ASSERT_TRUE(window->dropArea);
    ASSERT_EQ(window->Entries().size(), 2u);
    engine::PointerEventData pointer;

    window->dropArea->OnPointerEnter(pointer);
    EXPECT_FALSE(window->Entries()[1]->IsHovered()) << "nothing is held";
    handler->StartObjDragging(*recipe);
    // The pointer entered before anything was held, so the marking is asked for directly here. It
    // has to pass over the running entry 0 and land on entry 1.
    window->HighlightFreeSlot();
    EXPECT_FALSE(window->Entries()[0]->IsHovered()) << "the running entry";
    EXPECT_TRUE(window->Entries()[1]->IsHovered());

    sender.sent.clear();
    // Dropping on the area has two effects to check: the mark is removed, and exactly one request
    // goes out, without substitution because all three ingredients are stored.
    window->dropArea->OnDrop(pointer);
    EXPECT_FALSE(window->Entries()[1]->IsHovered());
    ASSERT_EQ(sender.Sent<protocol::ProductionBuildingRequestModule>().size(), 1u);
    EXPECT_EQ(*sender.Sent<protocol::ProductionBuildingRequestModule>()[0],
              protocol::ProductionBuildingRequestModule(40, false, 31001));

    // The drag ends before its handler is destroyed, so no held recipe outlives it.
    handler->StopObjDragging();
    window->dropArea->OnPointerExit(pointer);
    engine::Object::Destroy(handlerObject);
    player.RunFrames(1);
}

TEST_F(ProductionUiTest, EntriesRegisterTheirTutorialTargetsOnceAndDropThemOnEveryRedrawAndWhenDisabled) {
    ActionRegistry& registry = Game::TutorialManager().UiRegistry;
    Game::Items().Update({{21002, 10}}, 100, 0);
    // The three slots are empty, running and ready, with room in storage, so each entry registers
    // under a different kind of name followed by its index.
    ProductionBuildingView* view = Bakery({Empty(), Started(1'000, 60'000), Started(61'000, 60'000)}, 3, 3, 0);
    ASSERT_EQ(window->Entries().size(), 3u);
    const struct {
        const char* identifier;
        int entry;
    } registered[] = {{"ProductionMenu.Slot.0", 0}, {"ProductionMenu.Skip.1", 1}, {"ProductionMenu.Ready.2", 2}};
    for (const auto& c : registered) {
        engine::GameObject* element = registry.GetElementByIdentifier(c.identifier);
        ASSERT_NE(element, nullptr) << c.identifier;
        EXPECT_EQ(element, window->Entries()[static_cast<std::size_t>(c.entry)]->gameObject()) << c.identifier;
    }

    // The server fills slot 0 and the ready good of slot 2 is collected; the window is not
    // open here, so it redraws when asked.
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(
                          40, {Started(0, 60'000), Started(1'000, 60'000), Empty()}),
                      40);
    window->RefreshData();
    for (const char* gone : {"ProductionMenu.Slot.0", "ProductionMenu.Ready.2"})
        EXPECT_EQ(registry.GetElementByIdentifier(gone), nullptr) << gone;
    // Slot 1 is running before and after the update, so its name has to be given up and taken
    // again in the same redraw. Slots 0 and 2 change kind and must lose their old names.
    for (const char* now : {"ProductionMenu.Skip.0", "ProductionMenu.Skip.1", "ProductionMenu.Slot.2"})
        EXPECT_NE(registry.GetElementByIdentifier(now), nullptr) << now;
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Tried to register")) << "no target registers twice across redraws";

    // Switching the entry's object off is enough to withdraw its target; no redraw is involved.
    window->Entries()[1]->gameObject()->SetActive(false);
    EXPECT_EQ(registry.GetElementByIdentifier("ProductionMenu.Skip.1"), nullptr);
    EXPECT_EQ(window->Entries()[1]->TutorialTarget(), "");
    (void)view;
}

TEST_F(ProductionUiTest, ASecondRegistrationOfTheSameTargetIsRefusedAndLogged) {
    Bakery({Empty(), Empty()});
    ProductionQueueUi* entry = window->Entries()[1].Get();
    // Calling SetupEntry directly skips the step in a redraw that gives up the old target. The
    // entry still holds Slot.1, so even the same name is refused, and the first registration stays
    // in place.
    entry->SetupEntry(1, Empty(), false, nullptr, nullptr, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Tried to register productionmenu entry ui twice! Check your flow! Old: "
                             "ProductionMenu.Slot.1 New: ProductionMenu.Slot.1"));
    EXPECT_EQ(Game::TutorialManager().UiRegistry.GetElementByIdentifier("ProductionMenu.Slot.1"), entry->gameObject());
}

TEST_F(ProductionUiTest, AReadyGoodWithoutRoomCarriesAStorageFullBubbleUntilItHasRoom) {
    Game::Items().Update({{21002, 10}}, 10, 0);
    Bakery({Started(61'000, 60'000), Empty()});
    ProductionQueueUi* entry = window->Entries()[0].Get();
    ASSERT_EQ(entry->CurrentState(), State::ReadyStorageFull);
    StorageFullBubbleUi* bubble = entry->StorageFullBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->transform()->parent(), entry->transform());
    // The storage is unchanged, so the redraw must find the existing bubble and not stack another
    // on the entry.
    window->RefreshData();
    EXPECT_EQ(entry->StorageFullBubble(), bubble) << "a redraw keeps the one bubble";
    EXPECT_EQ(Game::TutorialManager().UiRegistry.GetElementByIdentifier("ProductionMenu.Ready.0"), nullptr);

    // Two of ten stored leaves room, which turns the entry to Ready. From here the old bubble
    // pointer must not be used, so the entry is asked again.
    Game::Items().Update({{21002, 2}}, 10, 0);
    window->RefreshData();
    EXPECT_EQ(entry->CurrentState(), State::Ready);
    EXPECT_EQ(entry->StorageFullBubble(), nullptr);
    player.RunFrames(1);
}

TEST_F(ProductionUiTest, AFreshlyQueuedProductionShowsItsIngredientsOneAfterTheOther) {
    auto* root = engine::GameObject::CreateWithRectTransform("UI");
    root->AddComponent<UiManager>();
    Record<ItemDesc>(21003, R"({"itemType": 0})");
    // Two ingredients are needed to see one follow the other.
    Record<RecipeDesc>(31009, R"({"levelRequirement": 1, "result": {"descId": 21001, "amount": 1},
        "ingredients": [{"descId": 21002, "amount": 3}, {"descId": 21003, "amount": 1}]})");
    Bakery({Empty(), Empty()});
    ProductionQueueUi* entry = window->Entries()[0].Get();
    // The icon is built by hand and starts hidden. At half a second per ingredient, the two
    // together take one second.
    auto* iconObject = engine::GameObject::CreateWithRectTransform("Ingredient", entry->transform());
    entry->ingredientIcon = engine::Handle<engine::Image>(iconObject->AddComponent<engine::Image>());
    entry->ingredientAnimationDurationSecs = 0.5f;
    iconObject->SetActive(false);

    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(
                          40, {ProductionSlotModule(31009, Now(), 60'000), Empty()}),
                      40);
    window->RefreshData();
    EXPECT_FALSE(entry->IsShowingIngredients()) << "it starts a frame later";
    // Timeline from here: about 0.02 seconds have passed after these frames, 0.62 after the next
    // run, which is within the second ingredient, and 1.22 after the last, which is past both.
    player.RunFrames(2, 0.01);
    EXPECT_TRUE(entry->IsShowingIngredients());
    player.RunFor(0.6, 0.05);
    EXPECT_TRUE(entry->IsShowingIngredients()) << "the second ingredient";
    player.RunFor(0.6, 0.05);
    EXPECT_FALSE(entry->IsShowingIngredients()) << "hidden after the last one";

    // The slot already holds this recipe, so although its start time is new, the ingredients must
    // not play again.
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(
                          40, {ProductionSlotModule(31009, Now(), 60'000), Empty()}),
                      40);
    window->RefreshData();
    player.RunFrames(2, 0.01);
    EXPECT_FALSE(entry->IsShowingIngredients()) << "only a slot that was empty before";
    engine::Object::Destroy(root);
    player.RunFrames(1);
}

TEST_F(ProductionUiTest, RunningEventsAddTheirRecipesForTheBuildingAndAMissingOneIsLogged) {
    Record<RecipeDesc>(31002, R"({"levelRequirement": 2, "isEvent": true, "result": {"descId": 21001, "amount": 1}})");
    // The pairs cover three outcomes: 31002 is added to this building, 39999 has no record and is
    // logged, and 31005 is meant for building 230999. The 31005 in the expected list comes from
    // the building's own recipes, so it appears once.
    Record<EventDesc>(700001, R"({"additionalRecipes": [{"keyDescId": 230301, "valueDescId": 31002},
        {"keyDescId": 230301, "valueDescId": 39999}, {"keyDescId": 230999, "valueDescId": 31005}]})");
    // The event is running before Bakery redraws, so the window can take its recipes in along with
    // the building's.
    Game::Events().RunningEvents.push_back(std::make_shared<RunningEvent>(
        1, 700001, false, protocol::Nested<protocol::ExperienceModule>(), 4'000'000'000'000, std::vector<int32_t>{}, 0));
    Bakery({Empty()});
    std::vector<int32_t> ids;
    for (const auto& recipe : window->Recipes()) ids.push_back(recipe->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{31001, 31002, 31003, 31005, 31008}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Production building record 230301 contains event recipe which can't be found: 39999"));
}

TEST_F(ProductionUiTest, TheCollectEffectStartsAtTheFirstEntryThatShowsAProduct) {
    // With both slots empty no entry shows a product, so there is no origin to give.
    Bakery({Empty(), Empty()});
    EXPECT_FALSE(window->GetCollectEffectScreenOrigin().has_value());
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(40, {Empty(), Started(1'000, 60'000)}), 40);
    window->RefreshData();
    ProductionQueueUi* second = window->Entries()[1].Get();
    // The icon is attached after the redraw, on the second entry, since the first has no product.
    // The expected origin is this icon's own position, 120 by 80.
    auto* iconObject = engine::GameObject::CreateWithRectTransform("Icon", second->transform());
    iconObject->transform()->SetPosition(engine::Vector3(120.0f, 80.0f, 0.0f));
    second->productionIcon = engine::Handle<engine::Image>(iconObject->AddComponent<engine::Image>());
    const std::optional<engine::Vector2> origin = window->GetCollectEffectScreenOrigin();
    ASSERT_TRUE(origin.has_value());
    EXPECT_FLOAT_EQ(origin->x, 120.0f);
    EXPECT_FLOAT_EQ(origin->y, 80.0f);
}

}  // namespace
}  // namespace tolvan
