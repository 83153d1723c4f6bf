// The world bubble over a production building: hidden unless the building is hovered, then
// the first slot's time and progress with the skip price of what remains, and its buy
// button skips that production.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/ModuleSender.h"
#include "economy/Wallet.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "production/buildings/ProductionBuildingDesc.h"
#include "production/buildings/ProductionBuildingView.h"
#include "protocol/ProductionBuildingSkipProduceRequestModule.h"
#include "protocol/ProductionBuildingSpawnModule.h"
#include "protocol/ProductionBuildingUpdateResponseModule.h"
#include "protocol/Vector3fModule.h"
#include "support/RecordingModuleSender.h"
#include "ui/ConstructionBubbleTemplates.h"
#include "ui/bubbles/ConstructionBubbleBuyUi.h"
#include "ui/bubbles/ConstructionBubbleProgressBar.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan::testing {
namespace {

using protocol::ProductionSlotModule;

// Spawns a bakery from a server message, lets frames run and checks the bubble above it. Hovering,
// slot data and the clock meet in the frame step: a test sets the hover or dispatches an update,
// calls Step and then reads the bubble. Slots are described by how long ago they started, so the
// remaining time is set by the data and no test waits for a production to run.
constexpr int32_t kBreadRecipe = 31001;
constexpr int32_t kEmpty = Production::EmptyRecipe;

class ProductionBubbleTest : public BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        // The templates and records have to be in place before a bakery is spawned, since its
        // bubble is built from them.
        templates["Bubbles.ConstructionBubbleUi"] = BubbleOfTemplate();
        templates["Bubbles.ConstructionBubbleBuyUi"] = BuyTemplate();
        templates["Bubbles.ConstructionBubbleProgressBar"] = ProgressBarTemplate();
        Record<ItemDesc>(21001, R"({"itemType": 2})");
        Record<RecipeDesc>(kBreadRecipe, R"({"result": {"descId": 21001, "amount": 1}})");
        // Up to a minute costs 2, up to an hour 9.
        Record<SkipTimersDesc>(140003, R"({"maxTime": [60, 3600], "skipCost": [2, 9]})");
        bakery = Record<ProductionBuildingDesc>(230301, R"({"slots": 2, "maxSlots": 2, "recipes": [31001],
            "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Bakery"}}]})");
        // 20 of the premium currency cover either skip price, 2 or 9, so the wallet does not stand
        // in the way of buying.
        Game::Wallet().SetWalletData({DescAmount(Wallet::HardCurrencyDescId, 20)});
        ModuleSender::Install(&sender);
    }
    void TearDown() override {
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
        ModuleSender::Uninstall(&sender);
        BubbleTest::TearDown();
    }

    // Fills a new record from JSON through its registered type, so T must be known to the
    // registry. A reading error fails the test, but the record is registered all the same.
    template <typename T>
    std::shared_ptr<T> Record(int32_t id, const std::string& text) {
        auto desc = std::make_shared<T>();
        engine::ReadContext context;
        engine::TypeRegistry::Find(std::type_index(typeid(T)))->ReadFields(desc.get(), nlohmann::json::parse(text), context);
        EXPECT_EQ(context.ErrorCount(), 0) << text;
        Register(desc, id);
        return desc;
    }

    // Uses object id 40, which the updates below must name, and variant 1, the one the bakery
    // record has. As the id is fixed, the views must be destroyed before a test spawns another
    // bakery.
    ProductionBuildingView* SpawnBakery(std::vector<ProductionSlotModule> slots) {
        protocol::ProductionBuildingSpawnModule spawn;
        spawn.objId = 40;
        spawn.descId = bakery->id;
        spawn.position = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.variant = 1;
        spawn.slots = std::move(slots);
        return dynamic_cast<ProductionBuildingView*>(ObjViewFactory::CreateView(bakery, 40, spawn).Get());
    }

    // A slot of the bread recipe that started `agoMs` before now and lasts `durationMs`.
    static ProductionSlotModule Bread(int64_t agoMs, int32_t durationMs) {
        // A negative agoMs puts the start in the future: -5'000 gives a slot that starts in 5 s.
        return ProductionSlotModule(kBreadRecipe, ServerTime::GetCurrentServerTime() - agoMs, durationMs);
    }

    std::shared_ptr<ProductionBuildingDesc> bakery;
    RecordingModuleSender sender;
};

TEST_F(ProductionBubbleTest, AHoveredBuildingShowsTheFirstSlotsTimeAndSkipsItForTheShownPrice) {
    ProductionBuildingView* view = SpawnBakery({Bread(10'000, 100'000), ProductionSlotModule(kEmpty, 0, 0)});
    ASSERT_NE(view, nullptr);
    ConstructionBubbleUi* bubble = view->ProductionBubble();
    ASSERT_NE(bubble, nullptr);
    Step();
    EXPECT_FALSE(bubble->IsShown());

    // The hover takes effect on the bubble in the next frame, so the checks come after a Step.
    view->SetHovering(true);
    Step();
    ASSERT_TRUE(bubble->IsShown());
    ASSERT_NE(view->QuickView(), nullptr);
    // 90 s of 100 s are left, which the table's hour step prices.
    EXPECT_NEAR(static_cast<double>(view->QuickView()->CurrentShownTimeWithSecondsPrecision()), 90'000.0, 1'000.0);
    EXPECT_EQ(bubble->GetBuyPriceInHc(), 9);

    // With under a minute left the price follows the remaining time.
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(40, {Bread(50'000, 100'000)}), 40);
    Step();
    // 100 s less the 50 s passed leaves 50 s, which falls within the table's first step of 60 s;
    // the price drops from 9 to 2 while the bubble stays open.
    EXPECT_EQ(bubble->GetBuyPriceInHc(), 2);
    bubble->BuyUi()->RequestBuy();
    const auto skips = sender.Sent<protocol::ProductionBuildingSkipProduceRequestModule>();
    ASSERT_EQ(skips.size(), 1u);
    // The request carries the building, the price on show and the id of the premium currency.
    EXPECT_EQ(*skips[0], protocol::ProductionBuildingSkipProduceRequestModule(40, 2, 50002));
}

TEST_F(ProductionBubbleTest, TheBubbleStaysHiddenOverNothingRunningAndGoesWhenTheGoodsAreReady) {
    const struct {
        const char* name;
        std::vector<ProductionSlotModule> slots;
    } idle[] = {
        {"no slots", {}},
        {"an empty first slot", {ProductionSlotModule(kEmpty, 0, 0)}},
        {"a first slot that starts later", {Bread(-5'000, 60'000)}},
        {"a finished first slot", {Bread(70'000, 60'000)}},
    };
    for (const auto& c : idle) {
        ProductionBuildingView* view = SpawnBakery(c.slots);
        ASSERT_NE(view, nullptr) << c.name;
        view->SetHovering(true);
        Step();
        // The building drops the hover itself when its first slot is not running, so IsHovering is
        // false although it was just set to true.
        EXPECT_FALSE(view->IsHovering()) << c.name;
        ASSERT_NE(view->ProductionBubble(), nullptr) << c.name;
        EXPECT_FALSE(view->ProductionBubble()->IsShown()) << c.name;
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
    }

    ProductionBuildingView* view = SpawnBakery({Bread(10'000, 60'000)});
    view->SetHovering(true);
    Step();
    ASSERT_TRUE(view->ProductionBubble()->IsShown());
    // The same slot is sent again as started 70 s ago, 10 s past its end, which finishes the
    // production without a wait.
    ObjView::Dispatch(protocol::ProductionBuildingUpdateResponseModule(40, {Bread(70'000, 60'000)}), 40);
    Step();
    EXPECT_FALSE(view->ProductionBubble()->IsShown());
    EXPECT_FALSE(view->IsHovering());
}

}  // namespace
}  // namespace tolvan::testing
