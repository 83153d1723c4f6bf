// The bubbles over a crafting building and over the farm-buff building: when each shows and
// when a press on it counts.

#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "production/FarmBuffs.h"
#include "production/ProductionFixture.h"
#include "production/buildings/CraftingBuildingCustomBubble.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/CraftingBuildingView.h"
#include "production/records/FarmBuffDesc.h"
#include "production/ui/FarmBuffBuildingCustomBubble.h"
#include "protocol/CraftingBuildingSpawnModule.h"
#include "protocol/FarmBuffResponseModule.h"
#include "world/views/FarmView.h"

namespace tolvan {
namespace {

using protocol::CraftingSlotModule;

// Puts a crafting building and three farm buffs into the design data, then compares what the two
// bubbles report with tables of expected results. A case picks whose farm is on screen through
// OnFarmOf, feeds in slot start times or running buffs in the form of server modules, and asks the
// bubble whether it shows and takes a press. The farm is shared by all steps of a case and
// released in TearDown.
class ProductionCustomBubblesTest : public testing::ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        // With a cooldown of 60000, a slot started 120'000 ago is free again, while one started
        // 10'000 ago has 50'000 to go. The crafting table is built on these two sides of the
        // limit.
        mill = Record<CraftingBuildingDesc>(230401, R"({"numStartSlots": 2, "slotCooldownTime": 60000,
            "resultingItem": {"descId": 21001, "amount": 1}, "ingredients": [{"descId": 21002, "amountRequired": 2}],
            "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Mill"}}]})");
        for (int32_t id : {160001, 160002, 160003}) Record<FarmBuffDesc>(id, R"({"type": 0, "duration": 2})");
    }
    // The level handle is cleared before the farm is destroyed, so the game is not left holding a
    // view that is going away. The base class comes last because it resets the process state. The
    // null check covers a case that never called OnFarmOf.
    void TearDown() override {
        Game::GameLevel() = {};
        if (farm != nullptr) engine::Object::Destroy(farm->gameObject());
        ProductionFixture::TearDown();
    }
    // Creates the farm on the first call and reuses it afterwards, so a case can change the owner
    // midway without a second farm view.
    void OnFarmOf(int64_t owner) {
        if (farm == nullptr) farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
        farm->OwnerId = owner;
        Game::GameLevel() = engine::Handle<SceneView>(farm);
    }

    std::shared_ptr<CraftingBuildingDesc> mill;
    FarmView* farm = nullptr;
};

TEST_F(ProductionCustomBubblesTest, TheCraftingBubbleShowsOnTheOwnFarmWhileASlotIsFree) {
    // On the friend's farm both slots are past their cooldown, so the owner is what hides the
    // bubble in that row.
    const struct {
        const char* name;
        int64_t owner;
        std::vector<int64_t> cooldownStartsAgo;
        bool visible;
    } cases[] = {
        {"one slot free", kMe, {120'000, 10'000}, true},
        {"every slot cooling", kMe, {10'000, 20'000}, false},
        {"a friend's farm", kMe + 1, {120'000, 120'000}, false},
        {"no slots", kMe, {}, false},
    };
    // The views of earlier rows stay until TearDown, so each row spawns under an id of its own, 61
    // to 64.
    int32_t objId = 60;
    for (const auto& c : cases) {
        OnFarmOf(c.owner);
        protocol::CraftingBuildingSpawnModule spawn;
        for (std::size_t i = 0; i < c.cooldownStartsAgo.size(); ++i)
            spawn.slots.emplace_back(static_cast<int8_t>(i), Now() - c.cooldownStartsAgo[i]);
        auto* view = Spawn<CraftingBuildingView>(mill, ++objId, spawn);
        ASSERT_NE(view, nullptr) << c.name;
        auto* bubble = engine::GameObject::Create("Bubble")->AddComponent<CraftingBuildingCustomBubble>();
        int taps = 0;
        bubble->Setup(view, [&taps] { ++taps; }, 2.0f);
        EXPECT_EQ(bubble->IsVisible(), c.visible) << c.name;
        EXPECT_EQ(bubble->CanInteract(), c.visible) << c.name;
        engine::Object::Destroy(bubble->gameObject());
    }
}

TEST_F(ProductionCustomBubblesTest, TheFarmBuffBubbleShowsWhileASlotIsFreeAndFollowsTheServersBuffs) {
    auto* bubble = engine::GameObject::Create("Bubble")->AddComponent<FarmBuffBuildingCustomBubble>();
    // A separate child stands for the visible part, so its active flag can be checked apart from
    // the bubble's own object.
    auto* part = engine::GameObject::Create("Part", bubble->transform());
    bubble->bubble = engine::Handle<engine::GameObject>(part);
    OnFarmOf(kMe);
    EXPECT_TRUE(bubble->CanInteract());
    const struct {
        const char* name;
        std::vector<int32_t> running;
        bool visible;
    } cases[] = {
        {"no buff", {}, true},
        {"two buffs", {160001, 160002}, true},
        {"three buffs", {160001, 160002, 160003}, false},
    };
    for (const auto& c : cases) {
        protocol::FarmBuffResponseModule response;
        for (int32_t id : c.running) response.activeBuffs.emplace_back(id, Now() - 1'000);
        // The buffs are stored before the event is posted, so a handler that reads them finds this
        // row's list and not the previous one.
        Game::FarmBuffs().Update(response);
        Game::EventBus().Post<TolvanEvent::OnFarmBuffUpdate>();
        EXPECT_EQ(bubble->IsVisible(), c.visible) << c.name;
        EXPECT_EQ(part->activeSelf(), c.visible) << c.name;
    }
    OnFarmOf(kMe + 1);
    EXPECT_FALSE(bubble->CanInteract());
    Game::FarmBuffs().Update(protocol::FarmBuffResponseModule());
    engine::Object::Destroy(bubble->gameObject());
    player.RunFrames(1);
}

}  // namespace
}  // namespace tolvan
