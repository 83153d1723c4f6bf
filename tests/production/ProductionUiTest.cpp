// The production window: which recipes the drag menu offers, what a dropped recipe sends or
// asks for, the slot on sale, and the entries' states and skip prices.

#include <gtest/gtest.h>

#include <vector>

#include "economy/PlayerExp.h"
#include "economy/Wallet.h"
#include "engine/scene/GameObject.h"
#include "production/ProductionFixture.h"
#include "production/Storage.h"
#include "production/buildings/ProductionBuildingView.h"
#include "production/ui/ProductionPopups.h"
#include "production/ui/ProductionQueueUi.h"
#include "production/ui/ProductionUi.h"
#include "protocol/ProductionBuildingRequestModule.h"
#include "protocol/ProductionBuildingSkipProduceRequestModule.h"
#include "protocol/ProductionBuildingSpawnModule.h"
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

class RecordingPopups : public ProductionPopups {
public:
    void Substitution(const Price& missing, std::function<void()> purchase, BaseWindow*) override {
        substitutions.push_back(missing);
        purchases.push_back(std::move(purchase));
    }
    void ConfirmSlotPurchase(const Price& price, std::function<void()>) override { slotPrices.push_back(price); }
    void OpenPremiumShop() override { ++shops; }
    std::vector<Price> substitutions;
    std::vector<std::function<void()>> purchases;
    std::vector<Price> slotPrices;
    int shops = 0;
};

class ProductionUiTest : public testing::ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        ProductionPopups::Install(&popups);
        Record<ItemDesc>(21001, R"({"itemType": 2})");
        Record<ItemDesc>(21002, R"({"itemType": 0})");
        for (int level : {8, 1, 5, 3})
            Record<RecipeDesc>(31000 + level, R"({"levelRequirement": )" + std::to_string(level) +
                                                  R"(, "result": {"descId": 21001, "amount": 1},
                "ingredients": [{"descId": 21002, "amount": 3}]})");
        Record<SkipTimersDesc>(140003, R"({"maxTime": [60, 3600], "skipCost": [2, 9]})");
        window = engine::GameObject::Create("ProductionUi")->AddComponent<ProductionUi>();
    }
    void TearDown() override {
        ProductionPopups::Install(nullptr);
        ProductionFixture::TearDown();
    }

    ProductionBuildingView* Bakery(std::vector<ProductionSlotModule> slots, int startSlots = 2, int maxSlots = 4,
                                   int prices = 2) {
        std::string priceList;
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
    static ProductionSlotModule Empty() { return ProductionSlotModule(-1, 0, 0); }
    ProductionSlotModule Started(int64_t agoMs, int32_t durationMs) const {
        return ProductionSlotModule(31001, Now() - agoMs, durationMs);
    }

    RecordingPopups popups;
    ProductionUi* window = nullptr;
};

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
    const struct {
        const char* name;
        int32_t stored;
        bool substitute;
    } cases[] = {{"all in storage", 3, false}, {"one of three stored", 1, true}};
    for (const auto& c : cases) {
        Game::Items().Update({{21002, c.stored}}, 100, 0);
        Bakery({Started(1'000, 60'000), Empty()});
        sender.sent.clear();
        popups.substitutions.clear();
        window->OnDrop(recipe.get());
        if (c.substitute) {
            ASSERT_EQ(popups.substitutions.size(), 1u) << c.name;
            EXPECT_EQ(popups.substitutions[0].entries, std::vector<DescAmount>{DescAmount(21002, 2)}) << c.name;
            EXPECT_TRUE(sender.Sent<protocol::ProductionBuildingRequestModule>().empty()) << c.name;
            popups.purchases[0]();
        }
        const auto sent = sender.Sent<protocol::ProductionBuildingRequestModule>();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(*sent[0], protocol::ProductionBuildingRequestModule(40, c.substitute, 31001)) << c.name;
        EXPECT_EQ(Game::DescProgression().GetValue(31001), 2) << c.name;
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
    }
}

TEST_F(ProductionUiTest, AFullQueueOffersTheNextSlotWhileOneCanBeBought) {
    const auto recipe = FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(31001);
    Game::Items().Update({{21002, 9}}, 100, 0);
    Bakery({Started(1'000, 60'000), Started(1'000, 60'000), Started(1'000, 60'000)});
    ASSERT_NE(window->LockedEntry(), nullptr);
    EXPECT_EQ(window->GetNextUnlockSlotPrice()->entries[0].amount, 10);
    window->OnDrop(recipe.get());
    ASSERT_EQ(popups.slotPrices.size(), 1u);
    EXPECT_EQ(popups.slotPrices[0].entries[0].amount, 10);
    EXPECT_TRUE(sender.sent.empty());
    ObjViewRegistry::Instance().DestroyAllViews();
    player.RunFrames(1);
    Bakery({Started(1'000, 60'000), Started(1'000, 60'000)}, 2, 2);
    window->OnDrop(recipe.get());
    EXPECT_EQ(popups.slotPrices.size(), 1u);
    EXPECT_EQ(window->LockedEntry(), nullptr);
}

TEST_F(ProductionUiTest, AnUnlockPriceOutsideThePriceListIsLoggedAndNoSlotIsOffered) {
    Bakery({Empty(), Empty(), Empty()}, 2, 4, 1);
    EXPECT_FALSE(window->GetNextUnlockSlotPrice().has_value());
    EXPECT_EQ(window->LockedEntry(), nullptr);
    EXPECT_TRUE(log.AnyContains("GetNextUnlockSlotPrice() failed! UnlockPrices:  1 UnlockPriceIndex: 1"));
}

TEST_F(ProductionUiTest, EntriesShowEachSlotsStateAndSkipWithTheirPrice) {
    Game::Items().Update({{21002, 10}}, 10, 0);
    Bakery({Started(1'000, 120'000), ProductionSlotModule(31001, Now() + 500, 60'000), Started(61'000, 60'000),
            Empty(), ProductionSlotModule(31001, Now() + 5'000, 60'000)},
           5, 5, 0);
    std::vector<State> states;
    for (const auto& entry : window->Entries()) states.push_back(entry->CurrentState());
    EXPECT_EQ(states, (std::vector<State>{State::Running, State::Running, State::ReadyStorageFull, State::Empty,
                                          State::Waiting}));
    EXPECT_EQ(window->Entries()[2]->TutorialTarget(), "");
    EXPECT_EQ(window->Entries()[3]->TutorialTarget(), "ProductionMenu.Slot.3");
    ProductionQueueUi* running = window->Entries()[0].Get();
    EXPECT_EQ(running->SkipCost(), 9);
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
    auto* handlerObject = engine::GameObject::Create("DragAndDropHandler");
    auto* handler = handlerObject->AddComponent<DragAndDropHandler>();
    ASSERT_TRUE(window->dropArea);
    ASSERT_EQ(window->Entries().size(), 2u);
    engine::PointerEventData pointer;

    window->dropArea->OnPointerEnter(pointer);
    EXPECT_FALSE(window->Entries()[1]->IsHovered()) << "nothing is held";
    handler->StartObjDragging(*recipe);
    window->HighlightFreeSlot();
    EXPECT_FALSE(window->Entries()[0]->IsHovered()) << "the running entry";
    EXPECT_TRUE(window->Entries()[1]->IsHovered());

    sender.sent.clear();
    window->dropArea->OnDrop(pointer);
    EXPECT_FALSE(window->Entries()[1]->IsHovered());
    ASSERT_EQ(sender.Sent<protocol::ProductionBuildingRequestModule>().size(), 1u);
    EXPECT_EQ(*sender.Sent<protocol::ProductionBuildingRequestModule>()[0],
              protocol::ProductionBuildingRequestModule(40, false, 31001));

    handler->StopObjDragging();
    window->dropArea->OnPointerExit(pointer);
    engine::Object::Destroy(handlerObject);
    player.RunFrames(1);
}

}  // namespace
}  // namespace tolvan
