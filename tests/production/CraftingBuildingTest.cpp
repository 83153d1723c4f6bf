// Crafting buildings: the slots kept from the server and from the client's prediction, the
// cooldown questions asked of them, slot purchases, the refresh timing and the start sounds.

#include <gtest/gtest.h>

#include <vector>

#include "buildings/IBuildingCustomVisualBehaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "production/ProductionFixture.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/CraftingBuildingView.h"
#include "protocol/BuyCraftingSlotRequestModule.h"
#include "protocol/CraftingBuildingSpawnModule.h"
#include "protocol/CraftingBuildingUpdateResponseModule.h"
#include "protocol/PerformInstantCraftingRequestModule.h"
#include "protocol/SkipCraftingCooldownRequestModule.h"
#include "services/notifications/NotificationTriggerData.h"
#include "world/views/ObjView.h"

namespace tolvan {
namespace {

using protocol::CraftingSlotModule;
using testing::TestIsolation;

// Has to equal the slotCooldownTime written into the records below, because SpawnMill works out
// start times from it.
constexpr int32_t kCooldownMs = 10'000;

class CraftingBuildingTest : public testing::ProductionFixture {
protected:
    // Builds the record as JSON text. The comma goes in front of each price except the first, so 0
    // prices leave a valid empty list. The sounds are empty events; the tests use only how many
    // there are.
    std::shared_ptr<CraftingBuildingDesc> Mill(int numStartSlots, int prices, int sounds = 0) {
        std::string priceList;
        for (int i = 0; i < prices; ++i) priceList += std::string(i ? "," : "") + R"({"entries": [{"descId": 50001, "amount": 10}]})";
        auto desc = Record<CraftingBuildingDesc>(230401, R"({"numStartSlots": )" + std::to_string(numStartSlots) +
                                                             R"(, "slotCooldownTime": 10000, "slotPrices": [)" +
                                                             priceList + R"(], "resultingItem": {"descId": 21001, "amount": 1},
            "ingredients": [{"descId": 21002, "amountRequired": 2}],
            "variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Mill"}}]})");
        for (int i = 0; i < sounds; ++i) desc->productionStartSounds.push_back(std::make_shared<AudioEvent>());
        return desc;
    }
    // Slots whose cooldowns have `remainingMs` left (0: free).
    CraftingBuildingView* SpawnMill(const std::shared_ptr<CraftingBuildingDesc>& desc, const std::vector<int64_t>& remainingMs) {
        protocol::CraftingBuildingSpawnModule spawn;
        // Slots are numbered in list order, so a slot's index equals its position in the vector.
        int8_t index = 0;
        // The server sends start times, not remaining times, so the start is put back: 4000 ms
        // left means a start 6000 ms ago, and 10000 - 6000 = 4000. A free slot started 20 s ago
        // and has been done for 10 s.
        for (int64_t remaining : remainingMs)
            spawn.slots.emplace_back(index++, remaining > 0 ? Now() + remaining - kCooldownMs : Now() - 2 * kCooldownMs);
        // Every mill gets the object id 60, which the dispatched updates and the expected requests
        // name.
        return Spawn<CraftingBuildingView>(desc, 60, spawn);
    }
};

TEST_F(CraftingBuildingTest, SlotsForSaleFollowTheStartSlotsAndThePriceList) {
    // The next slot is the number of known slots less the start slots, and it can be bought while
    // that is below the number of prices. With 2 start slots and 3 prices, 4 known slots give 2
    // and one more sale; 5 give 3 and nothing left to buy.
    const struct {
        int numStartSlots;
        int known;
        int prices;
        int next;
        bool unlockable;
    } cases[] = {{2, 2, 3, 0, true}, {2, 4, 3, 2, true}, {2, 5, 3, 3, false}, {1, 1, 0, 0, false}};
    for (const auto& c : cases) {
        // The parentheses matter: they ask for that many zeros, while braces would make a list of
        // two elements.
        CraftingBuildingView* view = SpawnMill(Mill(c.numStartSlots, c.prices), std::vector<int64_t>(c.known, 0));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetNextUnlockableSlot(), c.next) << c.known << " slots";
        EXPECT_EQ(view->HasUnlockableSlots(), c.unlockable) << c.known << " slots";
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
    }
}

TEST_F(CraftingBuildingTest, TheCooldownQuestionsReadTheSlotsInListOrder) {
    constexpr int64_t none = CraftingBuildingView::NoRunningCooldown;
    const struct {
        const char* name;
        std::vector<int64_t> remaining;
        // False for an empty list, although no slot in it is free.
        bool every;
        int busy;
        // Milliseconds, give or take the time the case takes.
        int64_t shortestAbove0;
        // This answer depends on the order of the slots: a free slot in front is passed over, so 0
        // then 5 s gives 5000, while 5 s then 0 gives 0. The question above ignores free slots
        // wherever they stand and gives 5000 for both.
        int64_t shortest;
        int64_t longest;
    } cases[] = {
        {"0, 4, 9 s", {0, 4'000, 9'000}, false, 2, 4'000, 4'000, 9'000},
        {"0 then 5 s", {0, 5'000}, false, 1, 5'000, 5'000, 5'000},
        {"5 s then 0", {5'000, 0}, false, 1, 5'000, 0, 5'000},
        {"all cooling", {3'000, 6'000}, true, 2, 3'000, 3'000, 6'000},
        // No slots: nothing waits, and no caller gets a sentinel to add to a time.
        {"no slots", {}, false, 0, none, 0, 0},
    };
    for (const auto& c : cases) {
        CraftingBuildingView* view = SpawnMill(Mill(2, 0), c.remaining);
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_EQ(view->IsEverySlotInCooldown(), c.every) << c.name;
        EXPECT_EQ(view->AmountOfSlotsInCooldown(), c.busy) << c.name;
        EXPECT_EQ(view->IsAnySlotInCooldown(), c.busy > 0) << c.name;
        const int64_t above0 = view->GetShortestRemainingCooldownTimeOfAllRunningCooldowns();
        // The sentinel has to match exactly; the tolerance is only for real times, which shrink
        // between the spawn and the question.
        if (c.shortestAbove0 == none) EXPECT_EQ(above0, none) << c.name;
        else EXPECT_NEAR(static_cast<double>(above0), static_cast<double>(c.shortestAbove0), 250.0) << c.name;
        EXPECT_NEAR(static_cast<double>(view->GetShortestRemainingCooldownTime()), static_cast<double>(c.shortest), 250.0)
            << c.name;
        EXPECT_NEAR(static_cast<double>(view->GetLongestRemainingCooldownTime()), static_cast<double>(c.longest), 250.0)
            << c.name;
        ObjViewRegistry::Instance().DestroyAllViews();
        player.RunFrames(1);
    }
}

TEST_F(CraftingBuildingTest, TheNextVisualRefreshIsTimedToTheShortestRunningCooldown) {
    CraftingBuildingView* view = SpawnMill(Mill(2, 0), {0, 4'000, 9'000});
    // The refresh time is a point on the realtime clock in seconds, so the current reading is
    // taken off before it is compared with the 4 s of the shortest cooldown. Were the free slot
    // counted, the refresh would be due at once.
    const float untilRefresh = view->TimeNextVisualsUpdate() - engine::Time::realtimeSinceStartup();
    EXPECT_GT(untilRefresh, 3.5f);
    EXPECT_LE(untilRefresh, 4.01f);
    CraftingBuildingView* idle = SpawnMill(Mill(2, 0), {0, 0});
    // With nothing cooling there is no refresh to wait for, and the largest float is a time that
    // never comes.
    EXPECT_EQ(idle->TimeNextVisualsUpdate(), std::numeric_limits<float>::max());
}

TEST_F(CraftingBuildingTest, AnUpdateAppendsNewIndexesOverwritesKnownOnesAndIsPosted) {
    CraftingBuildingView* view = SpawnMill(Mill(2, 1), {0, 0});
    CraftingSlotData predicted(1, Now());
    // The prediction alone starts the cooldown of slot 1, with no answer from the server.
    view->PredictSlot(1, predicted);
    EXPECT_EQ(view->AmountOfSlotsInCooldown(), 1);
    std::vector<CraftingUpdateData> posted;
    // Listens only from here on, so the single event expected below belongs to the server's
    // update.
    auto listening =
        TestIsolation::Listen<TolvanEvent::CraftingUpdate>([&](const CraftingUpdateData& data) { posted.push_back(data); });
    const int64_t start = Now() - 2 * kCooldownMs;
    // The update names slots 1 and 2 only. Slot 1 takes the server's old start time over the
    // predicted one and is free again, slot 2 is new, and slot 0 stays, which makes three.
    ObjView::Dispatch(protocol::CraftingBuildingUpdateResponseModule(60, {CraftingSlotModule(1, start), CraftingSlotModule(2, Now())}),
                      60);
    ASSERT_EQ(view->GetSlotData().size(), 3u);
    EXPECT_EQ(view->GetSlotData()[1].Index, 1);
    EXPECT_EQ(view->GetSlotData()[1].CooldownStartTime, start);
    EXPECT_EQ(view->GetSlotData()[2].Index, 2);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].BuildingDescId, 230401);
    ASSERT_EQ(posted[0].SlotCooldownRemainingMillis.size(), 3u);
    // The posted list has one entry for each slot, and a free slot has no value instead of a 0.
    EXPECT_FALSE(posted[0].SlotCooldownRemainingMillis[1].has_value());
    EXPECT_TRUE(posted[0].SlotCooldownRemainingMillis[2].has_value());
}

TEST_F(CraftingBuildingTest, TheRequestsNameTheBuildingTheIngredientAndTheSlot) {
    CraftingBuildingView* view = SpawnMill(Mill(2, 1), {0, 0});
    view->RequestInstantCrafting(21002, 1, true);
    view->RequestSkipCooldown(0);
    view->RequestBuySlot();
    ASSERT_EQ(sender.Sent<protocol::PerformInstantCraftingRequestModule>().size(), 1u);
    // The message takes its values in another order than the call: object id, flag, ingredient and
    // then slot.
    EXPECT_EQ(*sender.Sent<protocol::PerformInstantCraftingRequestModule>()[0],
              protocol::PerformInstantCraftingRequestModule(60, true, 21002, 1));
    ASSERT_EQ(sender.Sent<protocol::SkipCraftingCooldownRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::SkipCraftingCooldownRequestModule>()[0]->slotIndex, 0);
    EXPECT_EQ(sender.Sent<protocol::BuyCraftingSlotRequestModule>().size(), 1u);
    ASSERT_TRUE(view->GetIngredientFromDescId(21002).has_value());
    EXPECT_EQ(view->GetIngredientFromDescId(21002)->amountRequired, 2);
    // 21001 is what the mill makes, not what it takes, so it must not be found among the
    // ingredients.
    EXPECT_FALSE(view->GetIngredientFromDescId(21001).has_value());
}

TEST_F(CraftingBuildingTest, TwoStartSoundsAlternateAndOneIsAlwaysTheSame) {
    CraftingBuildingView* two = SpawnMill(Mill(2, 0, 2), {0});
    std::vector<int> played;
    // The method returns the index of the sound it played, or -1 when the record has none. Which
    // of the two comes first is left open; the test only demands that neighbours differ.
    for (int i = 0; i < 6; ++i) played.push_back(two->PlayProductionStartSound());
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << i;
    ObjViewRegistry::Instance().DestroyAllViews();
    player.RunFrames(1);
    CraftingBuildingView* one = SpawnMill(Mill(2, 0, 1), {0});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(one->PlayProductionStartSound(), 0);
    ObjViewRegistry::Instance().DestroyAllViews();
    player.RunFrames(1);
    CraftingBuildingView* silent = SpawnMill(Mill(2, 0, 0), {0});
    EXPECT_EQ(silent->PlayProductionStartSound(), -1);
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

// A visual on the building's model, as the animals of an animal building are.
class SlotListener : public engine::Component, public IBuildingCustomVisualBehaviour {
public:
    void OnBuildingSpawned(BuildingView&) override {}
    // Notes just the length of the list, one entry for each call, which is enough to tell the
    // whole list from only the changed slots.
    void OnSlotDataUpdated(const std::vector<CraftingSlotData>& slots) override { heard.push_back(slots.size()); }
    void OnProductionStateChanged(bool, int32_t, float, float, float) override {}
    void OnBeginBuildingMovement() override {}
    void OnBuildingMoved(BuildingPlacementDoneEvent) override {}
    std::vector<std::size_t> heard;
};

TEST_F(CraftingBuildingTest, TheBuildingsVisualHearsTheWholeSlotListAfterEveryChange) {
    // The record names the component by this string in $type, so the type has to be registered
    // before the building's model is made from it.
    engine::TypeRegistry::Register<SlotListener>("Tolvan.Test.SlotListener").Base<engine::Component>();
    auto desc = Record<CraftingBuildingDesc>(230402, R"({"numStartSlots": 2, "slotCooldownTime": 10000,
        "variants": [{"variant": 1, "size": [2, 2],
                      "Model": {"name": "Coop", "components": [{"$type": "Tolvan.Test.SlotListener"}]}}]})");
    CraftingBuildingView* view = SpawnMill(desc, {0, 0});
    ASSERT_NE(view, nullptr);
    // The component sits on the model given in the record, so it is looked for below the view.
    auto* listener = view->GetComponentInChildren<SlotListener>();
    ASSERT_NE(listener, nullptr);
    ObjView::Dispatch(protocol::CraftingBuildingUpdateResponseModule(60, {CraftingSlotModule(2, Now())}), 60);
    view->PredictSlot(0, CraftingSlotData(0, Now()));
    // 2 comes from the spawn, 3 from the update that appends slot 2, and 3 again from the
    // prediction, which overwrites slot 0 and adds none.
    EXPECT_EQ(listener->heard, (std::vector<std::size_t>{2, 3, 3}));
}

}  // namespace
}  // namespace tolvan
