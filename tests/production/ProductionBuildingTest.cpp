// Production buildings: the slot queue read against the server clock, the change detector,
// the view's reaction to the server's updates and to taps, and the requests it sends.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "production/Production.h"
#include "production/Storage.h"
#include "production/buildings/ProductionBuildingDesc.h"
#include "production/buildings/ProductionBuildingView.h"
#include "production/ProductionFixture.h"
#include "protocol/BuyProductionSlotRequestModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/ProductionBuildingInteractionFailedResponseModule.h"
#include "protocol/ProductionBuildingRequestModule.h"
#include "protocol/ProductionBuildingSkipProduceRequestModule.h"
#include "protocol/ProductionBuildingSpawnModule.h"
#include "protocol/ProductionBuildingUpdateResponseModule.h"
#include "services/notifications/NotificationTriggerData.h"
#include "ui/kernel/UiManager.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/views/FarmView.h"
#include "world/views/ObjView.h"

namespace tolvan {
namespace {

using protocol::ProductionSlotModule;
using testing::TestIsolation;

// Tests production at three depths: the static time functions on one slot, a bare Production fed
// with queues, and a spawned bakery that gets server updates, frames and taps. An update replaces
// the queue and is compared with the one before to report started productions, while finished
// goods are noticed by the change detector when a frame runs, so tests on those run a frame after
// the dispatch. Sent modules, opened windows and posted events are collected and compared with
// what the case expects.
constexpr int32_t kBread = 21001;
constexpr int32_t kFlour = 21002;
constexpr int32_t kBreadRecipe = 31001;
constexpr int32_t kCakeRecipe = 31002;
constexpr int32_t kCake = 21003;
constexpr int32_t kEmpty = Production::EmptyRecipe;

// A slot that started `agoMs` before now (negative: starts in the future) and lasts `durationMs`.
ProductionSlotModule Slot(int32_t recipe, int64_t agoMs, int32_t durationMs) {
    return ProductionSlotModule(recipe, ServerTime::GetCurrentServerTime() - agoMs, durationMs);
}

TEST(ProductionSlotTimeTest, DurationsCountInWholeSecondsAndTheStartMustHavePassed) {
    const struct {
        const char* name;
        int64_t agoMs;
        int32_t durationMs;
        bool running;
        bool ready;
    } cases[] = {
        // 90 999 ms count as 90 s: done once 90 000 ms have passed.
        {"truncated to 90 s, 90.5 s passed", 90'500, 90'999, false, true},
        {"91 s, 90.5 s passed", 90'500, 91'000, true, false},
        {"started half a second from now", -500, 60'000, false, false},
        {"shorter than a second, started", 200, 999, false, true},
    };
    for (const auto& c : cases) {
        const int64_t now = ServerTime::GetCurrentServerTime();
        // One reading of the clock serves the start and the checks, so time passing between the
        // calls cannot tip a case over its limit.
        const ProductionSlotModule slot(kBreadRecipe, now - c.agoMs, c.durationMs);
        EXPECT_EQ(Production::IsRunning(slot, now), c.running) << c.name;
        EXPECT_EQ(Production::IsReady(slot, now), c.ready) << c.name;
        // A finished slot has its end in the past, for instance 200 ms ago for the 999 ms slot
        // that counts as 0 s, so the difference must be held at zero.
        EXPECT_GE(Production::Remaining(slot, now), 0) << c.name;
    }
}

TEST(ProductionSlotTimeTest, ProgressOfASlotShorterThanASecondIsWholeOnceStartedInsteadOfDividingByZero) {
    const int64_t now = 1'000'000;
    // 400 ms come to 0 whole seconds, so there is no duration to divide by. The start decides
    // instead: 10 ms after it the progress is 1, 10 ms before it 0. At 60 s the division is
    // normal, 30'000 / 60'000 = 0.5.
    EXPECT_FLOAT_EQ(Production::Progress(ProductionSlotModule(kBreadRecipe, now - 10, 400), now), 1.0f);
    EXPECT_FLOAT_EQ(Production::Progress(ProductionSlotModule(kBreadRecipe, now + 10, 400), now), 0.0f);
    EXPECT_FLOAT_EQ(Production::Progress(ProductionSlotModule(kBreadRecipe, now - 30'000, 60'000), now), 0.5f);
    EXPECT_FLOAT_EQ(Production::Progress(ProductionSlotModule(kBreadRecipe, now + 5'000, 60'000), now), 0.0f);
}

class ProductionBuildingTest : public testing::ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        Record<ItemDesc>(kBread, R"({"itemType": 2})");
        Record<ItemDesc>(kCake, R"({"itemType": 4})");
        Record<ItemDesc>(kFlour, R"({"itemType": 0})");
        // This record is the building that a refused collection names in its storage full event.
        Record<BuildingDesc>(230061, R"({"variants": [{"variant": 1, "size": [3, 3], "Model": {"name": "Barn"}}]})");
        Record<RecipeDesc>(kBreadRecipe, R"({"result": {"descId": 21001, "amount": 1},
            "ingredients": [{"descId": 21002, "amount": 3}]})");
        Record<RecipeDesc>(kCakeRecipe, R"({"result": {"descId": 21003, "amount": 2}})");
        // Two slots of at most four, and one recipe added by each of the two upgrade levels: bread
        // at level 0, cake at level 1.
        bakery = Record<ProductionBuildingDesc>(230301, R"({"slots": 2, "maxSlots": 4,
            "recipes": [31001, 31002], "slotUnlockPrices": [{"entries": [{"descId": 50002, "amount": 5}]}],
            "upgrades": [{"recipes": [31001]}, {"recipes": [31002]}],
            "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Bakery"}}]})");
        // The opener is a static hook; the replacement notes the object id instead of opening a
        // window. It captures this, so TearDown must put the old one back before the fixture is
        // gone.
        previousOpener = ProductionBuildingView::WindowOpener();
        ProductionBuildingView::WindowOpener() = [this](ProductionBuildingView& view) { opened.push_back(view.ObjectId); };
    }
    void TearDown() override {
        ProductionBuildingView::WindowOpener() = previousOpener;
        ProductionFixture::TearDown();
    }

    ProductionBuildingView* SpawnBakery(std::vector<ProductionSlotModule> slots, int32_t objId = 40) {
        protocol::ProductionBuildingSpawnModule spawn;
        spawn.slots = std::move(slots);
        return Spawn<ProductionBuildingView>(bakery, objId, spawn);
    }

    std::shared_ptr<ProductionBuildingDesc> bakery;
    std::vector<int32_t> opened;
    std::function<void(ProductionBuildingView&)> previousOpener;
};

TEST_F(ProductionBuildingTest, TheRecordsRecipesAddUpOverItsUpgradeLevels) {
    EXPECT_EQ(bakery->MaxUpgradeLevel(), 1);
    EXPECT_EQ(bakery->AllRecipes(), (std::vector<int32_t>{kBreadRecipe, kCakeRecipe}));
    EXPECT_EQ(bakery->GetRecipesForUpgradeLevel(0), std::vector<int32_t>{kBreadRecipe});
    // A level above the last one gives what the last gives, and a negative level gives nothing, so
    // a caller need not clamp the level first.
    EXPECT_EQ(bakery->GetRecipesForUpgradeLevel(7), (std::vector<int32_t>{kBreadRecipe, kCakeRecipe}));
    EXPECT_TRUE(bakery->GetRecipesForUpgradeLevel(-1).empty());
    EXPECT_EQ(bakery->zzzVfxPosition, engine::Vector3(-0.38f, 2.17f, -0.51f));
    EXPECT_EQ(bakery->ViewType(), "Tolvan.ProductionBuildingView");
}

TEST_F(ProductionBuildingTest, OnlyTheFirstSlotDecidesWhetherAProductionIsFinished) {
    const struct {
        const char* name;
        std::vector<ProductionSlotModule> queue;
        bool finished;
        bool active;
        std::vector<int32_t> ready;
    } cases[] = {
        {"running, ready", {Slot(kBreadRecipe, 1'000, 60'000), Slot(kCakeRecipe, 61'000, 60'000)}, false, true,
         {kCake}},
        {"ready, ready of one good", {Slot(kBreadRecipe, 61'000, 60'000), Slot(kBreadRecipe, 70'000, 60'000)}, true,
         false, {kBread, kBread}},
        {"empty, ready", {Slot(kEmpty, 0, 0), Slot(kBreadRecipe, 70'000, 60'000)}, false, false, {kBread}},
        {"no slots", {}, false, false, {}},
    };
    // Two questions are kept apart: finished and active look at the first slot, while the ready
    // goods come from the whole queue in slot order with duplicates kept. In the first case the
    // cake behind the running bread is ready, yet the production does not count as finished.
    for (const auto& c : cases) {
        Production production;
        production.SetProductionData(c.queue);
        EXPECT_EQ(production.AnyProductionFinished(), c.finished) << c.name;
        EXPECT_EQ(production.AnyProductionActive(), c.active) << c.name;
        EXPECT_EQ(production.GetReadyResultDescIds(), c.ready) << c.name;
        EXPECT_EQ(production.GetReadyProductCount(), static_cast<int>(c.ready.size())) << c.name;
        EXPECT_EQ(production.GetUnlockedSlotCount(), static_cast<int>(c.queue.size())) << c.name;
    }
}

TEST_F(ProductionBuildingTest, TheChangeDetectorPostsOnlyChangesAndNothingBeforeTheFirstQueue) {
    Production production;
    std::vector<bool> states;
    std::vector<std::vector<int32_t>> readies;
    int changes = 0;
    production.OnProductionStateChanged.Subscribe([&](bool active) { states.push_back(active); });
    production.OnReadyProductionsChanged.Subscribe([&](const std::vector<int32_t>& ids) { readies.push_back(ids); });
    production.OnProductionChanged.Subscribe([&] { ++changes; });
    // No queue has been set, so there is nothing to compare with and the detector must stay
    // silent, even about being idle.
    production.Update();
    EXPECT_TRUE(states.empty());
    production.SetProductionData({Slot(kBreadRecipe, 1'000, 60'000), Slot(kCakeRecipe, 61'000, 60'000)});
    // Run twice on one queue: the first call reports the running state and the ready cake, the
    // second finds no difference and posts nothing.
    production.Update();
    production.Update();
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_EQ(readies, std::vector<std::vector<int32_t>>{{kCake}});
    production.SetProductionData({Slot(kEmpty, 0, 0), Slot(kEmpty, 0, 0)});
    production.Update();
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_EQ(readies, (std::vector<std::vector<int32_t>>{{kCake}, {}}));
    // Two queues were set and four updates ran; the count follows the queues.
    EXPECT_EQ(changes, 2);
}

TEST_F(ProductionBuildingTest, ABuildingWithoutSlotsSpawnsAndOpensItsWindowOnATap) {
    ProductionBuildingView* view = SpawnBakery({});
    ASSERT_NE(view, nullptr);
    // With no first slot to look at, the recipe is null and the skip cost 0, and the frames below
    // must get through an empty queue.
    EXPECT_EQ(view->CurrentProductionRecipeDesc(), nullptr);
    EXPECT_FALSE(view->IsAnyProductionFinished());
    EXPECT_EQ(view->GetSkipCost(), 0);
    player.RunFrames(2);
    view->OnTap();
    EXPECT_EQ(opened, std::vector<int32_t>{40});
    EXPECT_TRUE(sender.sent.empty() || sender.Sent<protocol::InteractionRequestModule>().empty());
}

TEST_F(ProductionBuildingTest, ASpawnedRunningSlotReportsProducingOnTheFirstFrame) {
    ProductionBuildingView* view = SpawnBakery({Slot(kBreadRecipe, 1'000, 60'000), Slot(kEmpty, 0, 0)});
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->CurrentProductionRecipeDesc(), nullptr);
    EXPECT_EQ(view->CurrentProductionRecipeDesc()->id, kBreadRecipe);
    // The running state comes from the change detector in the frame update and not from the spawn
    // itself, so it is still false here.
    EXPECT_FALSE(view->IsActive());
    player.RunFrames(1);
    EXPECT_TRUE(view->IsActive());
    EXPECT_TRUE(view->IsAnythingInProduction());
    // The building has no animator: the running state still changes, with the error logged.
    EXPECT_TRUE(log.AnyContains("has no animator assigned"));
}

TEST_F(ProductionBuildingTest, AnUpdateThatFillsAnEmptySlotStartsAProductionButABoughtSlotDoesNot) {
    ProductionBuildingView* view =
        SpawnBakery({Slot(kBreadRecipe, 1'000, 60'000), Slot(kEmpty, 0, 0), Slot(kEmpty, 0, 0)});
    std::vector<ProductionStartedData> started;
    auto listening = TestIsolation::Listen<TolvanEvent::ProductionStarted>(
        [&](const ProductionStartedData& data) { started.push_back(data); });
    // The second slot goes from empty to cake with the number of slots unchanged, which counts as
    // a start. The reported duration is in whole seconds: 90'999 ms are cut to 90'000.
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(
                          40, {Slot(kBreadRecipe, 1'000, 60'000), Slot(kCakeRecipe, 0, 90'999), Slot(kEmpty, 0, 0)}),
                      40);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].ResultItemDescId, kCake);
    EXPECT_EQ(started[0].Kind, ProductionStartedData::ResultKind::Material);
    EXPECT_EQ(started[0].ProductionDurationMillis, 90'000);
    // Here the queue grows from three slots to four, and the third is filled in the same message.
    // No start is posted for it, since a message with a different number of slots is taken as a
    // bought slot.
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(
                          40, {Slot(kBreadRecipe, 1'000, 60'000), Slot(kCakeRecipe, 0, 90'999),
                               Slot(kBreadRecipe, 0, 60'000), Slot(kEmpty, 0, 0)}),
                      40);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(view->Production->GetUnlockedSlotCount(), 4);
    EXPECT_EQ(view->CachedSlots().size(), 4u);
}

TEST_F(ProductionBuildingTest, ATapCollectsOpensTheWindowOrRefusesAFullStorage) {
    const struct {
        const char* name;
        int32_t stored;
        int32_t capacity;
        int32_t tokens;
        bool firstReady;
        bool collects;
        bool storageFull;
        bool opens;
    } cases[] = {
        {"room and a finished first slot", 3, 10, 0, true, true, false, false},
        {"full storage, finished first slot", 10, 10, 0, true, false, true, false},
        {"full storage, tokens do not lift the test", 10, 10, 5, true, false, true, false},
        {"full storage, nothing finished", 10, 10, 0, false, false, false, true},
        {"running first slot", 3, 10, 0, false, false, false, true},
    };
    int32_t objId = 50;
    for (const auto& c : cases) {
        // The first slot decides before the storage does: a finished one is collected or, with a
        // full storage, refused, and an unfinished one opens the window even when the storage is
        // full. One case passes 5 tokens to show that they add no room here.
        Game::Items().Update({{kFlour, c.stored}}, c.capacity, c.tokens);
        // The views of earlier cases are not removed, so each case takes an id of its own, 51 to
        // 55.
        ProductionBuildingView* view = SpawnBakery(
            {c.firstReady ? Slot(kBreadRecipe, 61'000, 60'000) : Slot(kBreadRecipe, 1'000, 60'000)}, ++objId);
        ASSERT_NE(view, nullptr) << c.name;
        std::vector<std::shared_ptr<ObjDesc>> full;
        auto listening = TestIsolation::Listen<TolvanEvent::OnStorageFull>(
            [&](const std::shared_ptr<ObjDesc>& desc) { full.push_back(desc); });
        sender.sent.clear();
        opened.clear();
        view->OnTap();
        const auto collects = sender.Sent<protocol::InteractionRequestModule>();
        EXPECT_EQ(collects.size(), c.collects ? 1u : 0u) << c.name;
        if (!collects.empty()) {
            EXPECT_EQ(collects[0]->objId, objId) << c.name;
            EXPECT_EQ(collects[0]->usedDescId, -1) << c.name;
        }
        EXPECT_EQ(full.size(), c.storageFull ? 1u : 0u) << c.name;
        if (c.storageFull) {
            ASSERT_NE(full[0], nullptr) << c.name;
            EXPECT_EQ(full[0]->id, 230061) << c.name;
        }
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.name;
        if (c.storageFull) {
            EXPECT_EQ(sender.sent.size(), 0u) << c.name;
        }
    }
}

TEST_F(ProductionBuildingTest, CollectingEverythingPostsNoFinishedProduction) {
    ProductionBuildingView* view = SpawnBakery({Slot(kBreadRecipe, 61'000, 60'000), Slot(kCakeRecipe, 70'000, 60'000)});
    std::vector<std::vector<int32_t>> finished;
    auto listening = TestIsolation::Listen<TolvanEvent::ProductionFinished>(
        [&](const std::vector<int32_t>& ids) { finished.push_back(ids); });
    // The detector reports both goods in one event on the first frame, as both slots were finished
    // before the building was spawned.
    player.RunFrames(1);
    EXPECT_EQ(view->ReadyProducts(), 2);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], (std::vector<int32_t>{kBread, kCake}));
    // Emptying the queue changes the ready goods from two to none, and a change to an empty list
    // must not be announced as a finished production.
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(40, {Slot(kEmpty, 0, 0), Slot(kEmpty, 0, 0)}), 40);
    player.RunFrames(1);
    EXPECT_EQ(view->ReadyProducts(), 0);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ProductionBuildingTest, TheRequestsCarryTheBuildingAndThePremiumCurrency) {
    ProductionBuildingView* view = SpawnBakery({Slot(kEmpty, 0, 0)});
    view->RequestProduce(kBreadRecipe, true);
    view->RequestBuyProductionSlot();
    // The view passes the price on as given, 7, and does not work one out from the slot, which is
    // empty.
    view->RequestSkipProduction(7);
    const auto produce = sender.Sent<protocol::ProductionBuildingRequestModule>();
    ASSERT_EQ(produce.size(), 1u);
    EXPECT_EQ(*produce[0], protocol::ProductionBuildingRequestModule(40, true, kBreadRecipe));
    ASSERT_EQ(sender.Sent<protocol::BuyProductionSlotRequestModule>().size(), 1u);
    const auto skip = sender.Sent<protocol::ProductionBuildingSkipProduceRequestModule>();
    ASSERT_EQ(skip.size(), 1u);
    EXPECT_EQ(*skip[0], protocol::ProductionBuildingSkipProduceRequestModule(40, 7, 50002));
    ObjView::Dispatch(protocol::ProductionBuildingInteractionFailedResponseModule(
                          40, protocol::ProductionBuildingInteractionFailedResponseModule::Reason::PRODUCE_NO_EMPTY_SLOTS),
                      40);
    EXPECT_TRUE(log.AnyContains(
        "ProductionBuildingView.ProductionBuildingInteractionFailedResponseModule(): PRODUCE_NO_EMPTY_SLOTS"));
}

TEST_F(ProductionBuildingTest, TheReadyRowShowsEachGoodOnceAndOnlyOnTheOwnFarm) {
    const struct {
        const char* name;
        int64_t owner;
        std::vector<ProductionSlotModule> queue;
        bool shown;
        std::vector<int32_t> icons;
    } cases[] = {
        {"two slots of one good", kMe, {Slot(kBreadRecipe, 61'000, 60'000), Slot(kBreadRecipe, 70'000, 60'000)}, true,
         {kBread}},
        {"a good behind a running slot", kMe, {Slot(kBreadRecipe, 1'000, 60'000), Slot(kCakeRecipe, 61'000, 60'000)},
         true, {kCake}},
        {"two goods", kMe, {Slot(kBreadRecipe, 61'000, 60'000), Slot(kCakeRecipe, 70'000, 60'000)}, true,
         {kBread, kCake}},
        {"a friend's farm", kMe + 1, {Slot(kBreadRecipe, 61'000, 60'000)}, false, {kBread}},
    };
    int32_t objId = 70;
    // The row keeps one icon for two slots of the same good, although the ready list itself keeps
    // both. On a friend's farm the icons are still filled in and the row is just not shown, so
    // visibility and content are checked apart.
    for (const auto& c : cases) {
        auto* farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
        // The farm's owner decides whether the row is shown, so the farm has to be set before the
        // frame in which the row appears.
        farm->OwnerId = c.owner;
        Game::GameLevel() = engine::Handle<SceneView>(farm);
        ProductionBuildingView* view = SpawnBakery(c.queue, ++objId);
        ASSERT_NE(view, nullptr) << c.name;
        player.RunFrames(1);
        ProductionItemCollectBacker* row = view->CollectIconBacker();
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(view->IsCollectionBubbleShown(), c.shown) << c.name;
        EXPECT_EQ(row->ShownDescIds(), c.icons) << c.name;
        Game::GameLevel() = {};
        engine::Object::Destroy(farm->gameObject());
    }
}

TEST_F(ProductionBuildingTest, CollectedGoodsLeaveTheRowAndTheRowGoesWithTheBuilding) {
    auto* farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
    farm->OwnerId = kMe;
    Game::GameLevel() = engine::Handle<SceneView>(farm);
    ProductionBuildingView* view = SpawnBakery({Slot(kBreadRecipe, 61'000, 60'000), Slot(kCakeRecipe, 70'000, 60'000)});
    player.RunFrames(1);
    // A handle rather than a raw pointer, because it turns false when the row is destroyed; a raw
    // pointer could not be asked that after the building is gone.
    engine::Handle<ProductionItemCollectBacker> row(view->CollectIconBacker());
    ASSERT_TRUE(row);
    // The bread is collected and the cake moves up to the first slot, so the row has to follow the
    // goods and not the slot positions.
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(40, {Slot(kCakeRecipe, 70'000, 60'000), Slot(kEmpty, 0, 0)}), 40);
    player.RunFrames(1);
    EXPECT_EQ(row->ShownDescIds(), std::vector<int32_t>{kCake});
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(40, {Slot(kEmpty, 0, 0), Slot(kEmpty, 0, 0)}), 40);
    player.RunFrames(1);
    EXPECT_FALSE(view->IsCollectionBubbleShown());
    EXPECT_TRUE(row->ShownDescIds().empty());
    // The row is destroyed with the view; a frame is run before the handle is asked so that the
    // destruction can complete.
    engine::Object::Destroy(view->gameObject());
    player.RunFrames(1);
    EXPECT_FALSE(row);
    Game::GameLevel() = {};
    engine::Object::Destroy(farm->gameObject());
}

TEST_F(ProductionBuildingTest, CollectedGoodsStartAboveTheBuildingsModels) {
    ProductionBuildingView* view = SpawnBakery({Slot(kEmpty, 0, 0)});
    const engine::Vector3 start = view->GetCollectableGoodsIconPositionWorld();
    EXPECT_GE(start.y, view->Position().y + 0.5f);
}

TEST_F(ProductionBuildingTest, AStartedProductionCarriesItsSlotAndTheBuilding) {
    SpawnBakery({Slot(kEmpty, 0, 0), Slot(kEmpty, 0, 0)});
    std::vector<ProductionStartedEventData> started;
    auto listening = TestIsolation::Listen<TolvanEvent::ProductionStarted>(
        [&](const ProductionStartedEventData& data) { started.push_back(data); });
    // Kept in a variable because Slot reads the clock at each call; a second call could give
    // another start, and the comparison with the event would fail.
    const ProductionSlotModule filled = Slot(kBreadRecipe, 0, 60'000);
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(40, {Slot(kEmpty, 0, 0), filled}), 40);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Slot, filled);
    EXPECT_EQ(started[0].ProductionBuildingDesc, bakery);
}

TEST_F(ProductionBuildingTest, TheReadyRowComesBackASecondAfterTheLatestStorageFullTapAndNotAfterTheViewIsGone) {
    // The view leaves its one second wait with the UiManager, so there has to be one before the
    // tap.
    auto* root = engine::GameObject::CreateWithRectTransform("UI");
    auto* ui = root->AddComponent<UiManager>();
    auto* farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
    farm->OwnerId = kMe;
    Game::GameLevel() = engine::Handle<SceneView>(farm);
    // 10 stored of 10 leaves no room, so the finished bread cannot be collected and the tap hides
    // the row instead.
    Game::Items().Update({{kFlour, 10}}, 10, 0);
    ProductionBuildingView* view = SpawnBakery({Slot(kBreadRecipe, 61'000, 60'000)});
    player.RunFrames(1);
    ASSERT_TRUE(view->IsCollectionBubbleShown());

    view->OnTap();
    EXPECT_FALSE(view->IsCollectionBubbleShown());
    EXPECT_TRUE(view->IsCollectionBubblePending());
    // The second tap comes 0.6 s into the first wait. After another 0.6 s the first wait would
    // have ended, at 1.2 s, but the second has 0.4 s to go; 0.6 s more bring it to 1.2 s and the
    // row returns.
    player.RunFor(0.6, 0.05);
    view->OnTap();
    player.RunFor(0.6, 0.05);
    EXPECT_FALSE(view->IsCollectionBubbleShown()) << "the second tap restarted the wait";
    player.RunFor(0.6, 0.05);
    EXPECT_TRUE(view->IsCollectionBubbleShown());
    EXPECT_FALSE(view->IsCollectionBubblePending());

    view->OnTap();
    // Read after the tap, so the number includes the wait of this view, and one less after its
    // destruction means that this wait was dropped.
    const std::size_t pending = ui->PendingTimeDelayedActions();
    engine::Object::Destroy(view->gameObject());
    player.RunFrames(1);
    EXPECT_EQ(ui->PendingTimeDelayedActions(), pending - 1) << "the destroyed view drops its wait";
    Game::GameLevel() = {};
    engine::Object::Destroy(farm->gameObject());
    engine::Object::Destroy(root);
    player.RunFrames(1);
}

}  // namespace
}  // namespace tolvan
