// The test server's production, crafting and farm-buff rules: the bakery's queue runs one
// recipe after the other on the server clock and hands out what is done while the storage
// has room; refusals name their reason and leave the slots; the mill crafts at once and
// cools down, and a refused crafting sends the true slots back; buffs take a free slot,
// refuse a second of their kind and last their hours past the 32-bit range.

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/game/GameSession.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

// The scenario's bakery and mill, eighth and ninth of its buildings.
constexpr std::int32_t kBakery = 3200008;
constexpr std::int32_t kMill = 3200009;
constexpr std::int32_t kCoop = 3200017;  // the chicken coop
constexpr std::int32_t kBarn = 3200001;
constexpr std::int32_t kQuickFlour = 80004;  // 2 wheat, 20 s, level 1
constexpr std::int32_t kFlour = 80003;       // 3 wheat, level 3
constexpr std::int32_t kWheat = 20001;
constexpr std::int32_t kCorn = 20002;
constexpr std::int32_t kFlourItem = 20053;
constexpr std::int32_t kGems = 50002;
constexpr std::int32_t kBuff = 160001;  // reduces production times by 25 %, 2 h, 2 wheat
using Reason = protocol::ProductionBuildingInteractionFailedResponseModule::Reason;

class ProductionRulesTest : public SessionTest {
protected:
    ProductionRulesTest() : SessionTest(false) {}

    // Gives a copy of the slots from the newest update, whichever building it is for. An empty
    // list means that no update was recorded since the last clear, which the refusal test uses to
    // show that a refusal sends no slots.
    protocol::List<protocol::ProductionSlotModule> LastSlots() const {
        const auto updates = Sent<protocol::ProductionBuildingUpdateResponseModule>();
        return updates.empty() ? protocol::List<protocol::ProductionSlotModule>{} : updates.back()->slots;
    }
    protocol::List<protocol::CraftingSlotModule> LastCraftingSlots() const {
        const auto updates = Sent<protocol::CraftingBuildingUpdateResponseModule>();
        return updates.empty() ? protocol::List<protocol::CraftingSlotModule>{} : updates.back()->slots;
    }
    // Collects the reasons in sending order since sent was last cleared. Tests with several
    // refusals therefore compare the whole list for the first one and use back() for the later
    // ones.
    std::vector<Reason> Refusals() const {
        std::vector<Reason> reasons;
        for (const auto* failed : Sent<protocol::ProductionBuildingInteractionFailedResponseModule>())
            reasons.push_back(failed->reason);
        return reasons;
    }
    int Stored(std::int32_t descId) { return session.Player().Storage[descId]; }
    void Produce(std::int32_t recipe, bool substitute = false) {
        session.Handle(protocol::ProductionBuildingRequestModule(kBakery, substitute, recipe));
    }
    // Moves the clock without calling session.Update(), so a test sees the effect of passed time
    // through its next request.
    void Advance(std::int64_t ms) { world.Clock().Advance(ms); }
};

class OpeningWorkshopsTest : public SessionTest {
protected:
    // These tests send no request of their own; they read what sent already holds when the test
    // body starts.
    OpeningWorkshopsTest() : SessionTest(true) {}

    // Searches by object id because more than one crafting building spawns. Gives null if none
    // matches, so callers assert before using it.
    const protocol::CraftingBuildingSpawnModule* Crafting(std::int32_t objId) const {
        for (const auto* spawn : Sent<protocol::CraftingBuildingSpawnModule>())
            if (spawn->objId == objId) return spawn;
        return nullptr;
    }
};

TEST_F(OpeningWorkshopsTest, TheFarmSpawnsTheBakeryAndTheMillWithTheirStartingSlots) {
    // The bakery and the watermill, where the miller works.
    const auto productions = Sent<protocol::ProductionBuildingSpawnModule>();
    ASSERT_EQ(productions.size(), 2u);
    // The bakery is searched for by id, so the test does not depend on the order of the spawns.
    const auto at = std::find_if(productions.begin(), productions.end(),
                                 [](const auto* spawn) { return spawn->objId == kBakery; });
    ASSERT_NE(at, productions.end());
    const auto* bakery = *at;
    ASSERT_EQ(bakery->slots.size(), 2u);
    // A recipe of -1 marks an empty slot.
    for (const auto& slot : bakery->slots) EXPECT_EQ(slot.recipeDescId, -1);
    // The mill and the chicken coop.
    ASSERT_EQ(Sent<protocol::CraftingBuildingSpawnModule>().size(), 2u);
    const auto* mill = Crafting(kMill);
    ASSERT_NE(mill, nullptr);
    ASSERT_EQ(mill->slots.size(), 2u);
    EXPECT_EQ(mill->slots[1].index, 1);
    // Slot indices count from 0, and a start time of 0 means the slot is not cooling down.
    EXPECT_EQ(mill->slots[1].cooldownStartTime, 0);
    EXPECT_EQ(Sent<protocol::FarmBuffResponseModule>().size(), 1u);
}

TEST_F(OpeningWorkshopsTest, TheCoopsFedHenStartsItsCooldownAtTheFirstLoadAndTheOtherIsFree) {
    const auto* coop = Crafting(kCoop);
    ASSERT_NE(coop, nullptr);
    ASSERT_EQ(coop->slots.size(), 2u);
    EXPECT_EQ(coop->slots[0].cooldownStartTime, kSessionClockStart);
    EXPECT_EQ(coop->slots[1].cooldownStartTime, 0);
    // The player's own record holds it, so the next load sends the same start.
    ASSERT_EQ(session.Player().Crafting.count(kCoop), 1u);
    // The stored start must match the one sent above; a start kept just in the message would begin
    // anew at each load.
    EXPECT_EQ(session.Player().Crafting.at(kCoop).cooldownStarts.front(), kSessionClockStart);
}

TEST_F(ProductionRulesTest, RecipesQueueOneAfterTheOtherAndAreCollectedWhenDone) {
    Produce(kQuickFlour);
    Produce(kQuickFlour);
    auto slots = LastSlots();
    ASSERT_EQ(slots.size(), 2u);
    // The first recipe starts at once; the second starts when the first ends, 20,000 ms later,
    // although both were queued at the same moment.
    EXPECT_EQ(slots[0].startTime, kSessionClockStart);
    EXPECT_EQ(slots[0].duration, 20000);
    EXPECT_EQ(slots[1].startTime, kSessionClockStart + 20000);
    // Each recipe is paid when it is queued, not when it starts: 12 - 2 - 2 = 8.
    EXPECT_EQ(Stored(kWheat), 8);

    // Exactly at 20 s the first recipe counts as done. Collecting it moves the second into slot 0
    // with its start time unchanged, and slot 1 becomes empty.
    Advance(20000);
    session.Handle(protocol::InteractionRequestModule(kBakery, -1));
    slots = LastSlots();
    EXPECT_EQ(Stored(kFlourItem), 1);
    EXPECT_EQ(slots[0].recipeDescId, kQuickFlour);
    EXPECT_EQ(slots[0].startTime, kSessionClockStart + 20000);
    EXPECT_EQ(slots[1].recipeDescId, -1);
}

TEST_F(ProductionRulesTest, RefusalsNameTheirReasonAndLeaveTheSlots) {
    // The amounts isolate each reason: 12 wheat would pay for either flour recipe, so the second
    // row can fail on level alone, while 1 wheat is below the 2 the quick recipe needs.
    const struct {
        const char* what;
        std::int32_t recipe;
        int wheat;
        bool substitute;
        Reason reason;
    } cases[] = {
        {"a recipe the bakery does not offer", 80099, 12, false, Reason::RECIPE_NOT_ALLOWED},
        {"a recipe above the player's level", kFlour, 12, false, Reason::RECIPE_NOT_UNLOCKED},
        {"missing wheat without substitution", kQuickFlour, 1, false, Reason::PRODUCE_CANT_AFFORD},
    };
    for (const auto& c : cases) {
        session.Player().Storage[kWheat] = c.wheat;
        // Without this clear, the reasons of earlier rows would stay in the list and the
        // comparison with a single reason would fail.
        sent.clear();
        Produce(c.recipe, c.substitute);
        EXPECT_EQ(Refusals(), std::vector<Reason>{c.reason}) << c.what;
        EXPECT_TRUE(LastSlots().empty()) << c.what;
        EXPECT_EQ(Stored(kWheat), c.wheat) << c.what;
    }
}

TEST_F(ProductionRulesTest, MissingWheatIsSettledInGemsWhenTheClientAsks) {
    // The recipe needs 2 wheat. The player's own one is used up first, and just the missing one is
    // charged in gems.
    session.Player().Storage[kWheat] = 1;
    const auto gems = session.Player().Balance(kGems);
    Produce(kQuickFlour, true);
    EXPECT_TRUE(Refusals().empty());
    EXPECT_EQ(LastSlots().at(0).recipeDescId, kQuickFlour);
    EXPECT_EQ(Stored(kWheat), 0);
    EXPECT_EQ(session.Player().Balance(kGems), gems - 1);  // one wheat at 0.2, rounded up
}

TEST_F(ProductionRulesTest, AFullQueueIsRefusedUntilASlotIsBought) {
    Produce(kQuickFlour);
    Produce(kQuickFlour);
    Produce(kQuickFlour);
    // Two slots hold two recipes, so the third request is refused and does not wait anywhere.
    EXPECT_EQ(Refusals(), std::vector<Reason>{Reason::PRODUCE_NO_EMPTY_SLOTS});
    session.Handle(protocol::BuyProductionSlotRequestModule(kBakery));
    EXPECT_EQ(LastSlots().size(), 3u);
    Produce(kQuickFlour);
    // The new slot queues behind both others: 2 x 20,000 ms after the start.
    EXPECT_EQ(LastSlots()[2].startTime, kSessionClockStart + 40000);
    session.Handle(protocol::BuyProductionSlotRequestModule(kBakery));
    // The earlier refusal is still in the list, hence back(). A second extra slot is not for sale.
    EXPECT_EQ(Refusals().back(), Reason::UPGRADE_MAX_SLOTS);
}

TEST_F(ProductionRulesTest, ASkipCostsTheTablesPriceAndMovesTheQueueUp) {
    Produce(kQuickFlour);
    Produce(kQuickFlour);
    Advance(5000);
    const auto gems = session.Player().Balance(kGems);
    // The second argument is the price the client expects to pay. At 0 it is below the real price
    // of 1 gem, so the skip is refused instead of charging more than the player was shown.
    session.Handle(protocol::ProductionBuildingSkipProduceRequestModule(kBakery, 0, kGems));
    EXPECT_EQ(Refusals(), std::vector<Reason>{Reason::EXPECTED_SKIPCOST_HIGHER});
    // The price is right this time, but 50001 is coins, which are not accepted for a skip.
    session.Handle(protocol::ProductionBuildingSkipProduceRequestModule(kBakery, 1, 50001));
    EXPECT_EQ(Refusals().back(), Reason::SKIPCOST_CURRENCY_NOT_SUPPORTED);
    session.Handle(protocol::ProductionBuildingSkipProduceRequestModule(kBakery, 1, kGems));
    EXPECT_EQ(session.Player().Balance(kGems), gems - 1);
    const auto slots = LastSlots();
    // The skipped recipe stays in slot 0 until collected, with its end moved to now, 5,000 ms
    // after the start. The test checks the sum of start and duration, not which of them changed.
    EXPECT_EQ(slots[0].startTime + slots[0].duration, kSessionClockStart + 5000);
    // The next recipe moves up by the 15,000 ms saved, from 20,000 to 5,000 after the start.
    EXPECT_EQ(slots[1].startTime, kSessionClockStart + 5000);
}

TEST_F(ProductionRulesTest, AFullStorageKeepsTheGoodsInTheirSlot) {
    Produce(kQuickFlour);
    Advance(20000);
    // The capacity is set to what is in use after the recipe was paid, so not a single place is
    // free. Set before Produce, the wheat spent on the recipe could leave room for the flour.
    session.Player().StorageCapacity = session.Player().StorageUsed();
    session.Handle(protocol::InteractionRequestModule(kBakery, -1));
    EXPECT_EQ(LastSlots().at(0).recipeDescId, kQuickFlour);
    EXPECT_EQ(Stored(kFlourItem), 0);
    EXPECT_NE(LastLine().find("the storage is full"), std::string::npos);
}

TEST_F(ProductionRulesTest, AnActiveProductionBuffShortensWhatStartsWhileItRuns) {
    // The buff must run before the recipe is queued. A quarter of 20,000 ms is 5,000, which leaves
    // 15,000.
    session.Handle(protocol::FarmBuffActivateRequestModule(kBuff));
    Produce(kQuickFlour);
    EXPECT_EQ(LastSlots().at(0).duration, 15000);
}

TEST_F(ProductionRulesTest, TheMillCraftsAtOnceAndCoolsDown) {
    // The last argument is the slot. Using slot 1 while slot 0 is free shows that the requested
    // slot is taken, not the first free one.
    session.Handle(protocol::PerformInstantCraftingRequestModule(kMill, false, kWheat, 1));
    EXPECT_EQ(Stored(kFlourItem), 1);
    EXPECT_EQ(Stored(kWheat), 10);
    auto slots = LastCraftingSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1].cooldownStartTime, kSessionClockStart);
    EXPECT_EQ(slots[0].cooldownStartTime, 0);

    session.Handle(protocol::PerformInstantCraftingRequestModule(kMill, false, kWheat, 1));
    EXPECT_EQ(Stored(kFlourItem), 1) << "the slot cools down";
    // The cooldown lasts 45 s and is over exactly at its end, so the same slot works again.
    Advance(45000);
    session.Handle(protocol::PerformInstantCraftingRequestModule(kMill, false, kWheat, 1));
    EXPECT_EQ(Stored(kFlourItem), 2);
}

TEST_F(ProductionRulesTest, ARefusedCraftingSendsTheTrueSlotsBack) {
    // The mill has slots 0 and 1, so 2 is the first index past the end. The negative index is a
    // case of its own because a check against the upper bound alone would let it through.
    const struct {
        const char* what;
        std::int32_t ingredient;
        int index;
        bool substitute;
    } cases[] = {
        {"an item that is no ingredient", kFlourItem, 0, false},
        {"a slot the mill does not have", kWheat, 2, false},
        {"a negative slot", kWheat, -1, false},
        {"corn the player lacks, without substitution", kCorn, 0, false},
    };
    for (const auto& c : cases) {
        // After this clear, the two slots read below must come from the answer to the refused
        // request. The bakery differs: its refusals carry a reason and no slots.
        sent.clear();
        session.Handle(protocol::PerformInstantCraftingRequestModule(kMill, c.substitute, c.ingredient, c.index));
        const auto slots = LastCraftingSlots();
        ASSERT_EQ(slots.size(), 2u) << c.what;
        // A crafting let through in any row would leave a start time in its slot, flour in the
        // storage, or both.
        EXPECT_EQ(slots[0].cooldownStartTime, 0) << c.what;
        EXPECT_EQ(Stored(kFlourItem), 0) << c.what;
    }
}

TEST_F(ProductionRulesTest, ACooldownIsSkippedForGemsAndASlotIsBoughtForCoins) {
    session.Handle(protocol::PerformInstantCraftingRequestModule(kMill, false, kWheat, 0));
    Advance(30000);
    const auto gems = session.Player().Balance(kGems);
    session.Handle(protocol::SkipCraftingCooldownRequestModule(kMill, 0));
    EXPECT_EQ(session.Player().Balance(kGems), gems - 1);  // 15 s left: the first step
    // The skip moves the start back instead of setting it to 0: 30,000 - 45,000 puts it 15,000 ms
    // before the session start, so the cooldown ends right now.
    EXPECT_EQ(LastCraftingSlots()[0].cooldownStartTime + 45000, kSessionClockStart + 30000);

    session.Handle(protocol::BuyCraftingSlotRequestModule(kMill));
    ASSERT_EQ(LastCraftingSlots().size(), 3u);
    EXPECT_EQ(LastCraftingSlots()[2].index, 2);
    // The test expects the count to stay at 3, whether or not this second purchase is answered
    // with an update.
    session.Handle(protocol::BuyCraftingSlotRequestModule(kMill));
    EXPECT_EQ(LastCraftingSlots().size(), 3u) << "only one slot is for sale";
}

TEST_F(ProductionRulesTest, ABuffTakesAFreeSlotAndRefusesASecondOfItsKind) {
    session.Handle(protocol::FarmBuffActivateRequestModule(kBuff));
    auto state = Sent<protocol::FarmBuffResponseModule>().back();
    ASSERT_EQ(state->activeBuffs.size(), 1u);
    EXPECT_EQ(state->activeBuffs[0].startTime, kSessionClockStart);
    EXPECT_EQ(Stored(kWheat), 10);
    session.Handle(protocol::FarmBuffActivateRequestModule(kBuff));
    // The refusal comes before any payment: the first activation took 12 down to 10, and the
    // second takes nothing.
    EXPECT_EQ(Stored(kWheat), 10) << "a buff of its kind runs";
    EXPECT_EQ(Sent<protocol::FarmBuffResponseModule>().back()->activeBuffs.size(), 1u);

    Advance(2 * 3'600'000);
    // The barn's id is no buff. The request is there to get a fresh buff state from the server,
    // which shows that the buff is gone at exactly two hours.
    session.Handle(protocol::FarmBuffActivateRequestModule(kBarn));
    EXPECT_TRUE(Sent<protocol::FarmBuffResponseModule>().back()->activeBuffs.empty()) << "two hours are over";
}

TEST_F(ProductionRulesTest, AStockedBuffIsFreeAndALongOneOutlastsThe32BitRange) {
    // A stocked buff is used before wheat is asked for, so the 12 wheat stay. Its entry then
    // disappears from the list instead of staying with an amount of 0.
    session.Player().StoredFarmBuffs[kBuff] = 1;
    session.Handle(protocol::FarmBuffActivateRequestModule(kBuff));
    EXPECT_EQ(Stored(kWheat), 12);
    EXPECT_TRUE(Sent<protocol::FarmBuffResponseModule>().back()->storedBuffs.empty());
    // Cancelling first is needed because a running buff of the same kind would block the
    // activation further down.
    session.Handle(protocol::FarmBuffCancelRequestModule(kBuff));
    EXPECT_TRUE(Sent<protocol::FarmBuffResponseModule>().back()->activeBuffs.empty());
    // 700 hours are more milliseconds than a 32-bit integer holds.
    nlohmann::json longer = *world.Records().Find(kBuff);
    // The duration is in hours: 700 x 3,600,000 is 2,520,000,000 ms, above the signed 32-bit limit
    // of 2,147,483,647. Wrapped to 32 bits it would be negative, and the buff would be over at
    // once.
    longer["duration"] = 700;
    world.Records().AddBundle({{"name", "design/longer"}, {"assets", {{"longer.asset", longer}}}});
    session.Handle(protocol::FarmBuffActivateRequestModule(kBuff));
    // The LL suffix makes the multiplication 64-bit; 699 hours in milliseconds would overflow an
    // int. One hour of the buff is left after this step.
    Advance(699LL * 3'600'000);
    // No buff has the barn's id, so nothing is cancelled and the answer just shows the current
    // state.
    session.Handle(protocol::FarmBuffCancelRequestModule(kBarn));
    EXPECT_EQ(Sent<protocol::FarmBuffResponseModule>().back()->activeBuffs.size(), 1u);
}

}  // namespace
}  // namespace tolvan::testserver
