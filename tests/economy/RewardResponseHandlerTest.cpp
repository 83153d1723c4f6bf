// A reward list is granted only while the player's avatar exists; its currencies fly to
// their bars from the reward's source, everything else stays on the ground.

#include "economy/RewardResponseHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "economy/IRewardFlights.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "economy/RewardData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "support/ScopedPort.h"
#include "world/records/ItemDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

constexpr int32_t kCoins = 50001;
constexpr int32_t kGems = 50002;
constexpr int32_t kWheat = 20001;
constexpr int32_t kEnergy = 130022;
constexpr int32_t kPlayerXp = 90001;

struct RecordingFlights final : IRewardFlights {
    void FlyToCurrencyBar(const CurrencyDesc& currency, int32_t amount, int32_t effectDescId, int32_t sourceObjectId,
                          int slotIndex) override {
        flights.push_back(fmt::format("{} x{} effect {} from {} slot {}", currency.id, amount, effectDescId,
                                      sourceObjectId, slotIndex));
    }
    void HandleEnergyAndExp(const std::vector<RewardData>& rewards, bool levelUp) override {
        for (const RewardData& reward : rewards)
            panels.push_back(fmt::format("{} x{} effect {} from {} slot {}{}", reward.desc->id, reward.amount,
                                         reward.rewardEffectDataDescId, reward.sourceObjectId, reward.slotIndex,
                                         levelUp ? " level-up" : ""));
    }
    void SpawnFlyingRewardIcon(const RewardData&, engine::Vector3, bool, bool, float, float,
                               std::function<void()>) override {}
    void PlayBuffEffectOnPlayer(const engine::Template&) override {}
    std::vector<std::string> flights;
    std::vector<std::string> panels;
};

class RewardResponseHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        for (int32_t id : {kCoins, kGems}) Register(std::make_shared<CurrencyDesc>(), id);
        Register(std::make_shared<ItemDesc>(), kWheat);
        Register(std::make_shared<EnergyDesc>(), kEnergy);
        Register(std::make_shared<ExperienceDesc>(), kPlayerXp);
        farmer = engine::GameObject::Create("Me");
        Game::Me() = engine::Handle<FarmerView>(farmer->AddComponent<FarmerView>());
        handledBefore = RewardResponseHandler::HandledLists;
    }
    void TearDown() override {
        Game::Me().Reset();
        engine::Object::DestroyImmediate(farmer);
    }
    static void Register(std::shared_ptr<ObjDesc> desc, int32_t id) {
        desc->id = id;
        FrontEnd::Instance()->DesignDB().Register(std::move(desc));
    }
    static protocol::RewardListResponseModule List(std::vector<protocol::RewardModule> rewards, int32_t effect = 0) {
        protocol::RewardListResponseModule list;
        list.data = std::move(rewards);
        list.effectDataDescId = effect;
        list.sourceObjectId = 77;
        list.slotIndex = 2;
        return list;
    }
    static protocol::RewardModule Reward(int32_t descId, int32_t amount) {
        return protocol::RewardModule(amount, 0, descId);
    }
    int Handled() const { return RewardResponseHandler::HandledLists - handledBefore; }

    engine::GameObject* farmer = nullptr;
    int handledBefore = 0;
    RecordingFlights recording;
    testing::ScopedPort<IRewardFlights> flights{&recording};
    int received = 0;
    EventSubscription seen =
        EventSubscription::Listen<TolvanEvent::RewardReceived>(Game::EventBus(), [this] { ++received; });
};

TEST_F(RewardResponseHandlerTest, CurrenciesFlyFromTheRewardsSourceInListOrder) {
    struct Case {
        const char* what;
        int32_t effect;
        std::vector<protocol::RewardModule> rewards;
        std::vector<std::string> flights;
    };
    const Case cases[] = {
        {"two currencies",
         0,
         {Reward(kGems, 3), Reward(kCoins, 40)},
         {"50002 x3 effect -1 from 77 slot 2", "50001 x40 effect -1 from 77 slot 2"}},
        {"an item among them stays out",
         9,
         {Reward(kWheat, 5), Reward(kCoins, 40)},
         {"50001 x40 effect 9 from 77 slot 2"}},
        {"an unknown record stays out", -4, {Reward(99999, 1)}, {}},
    };
    for (const Case& c : cases) {
        recording.flights.clear();
        received = 0;
        RewardResponseHandler::HandleResponse(List(c.rewards, c.effect));
        EXPECT_EQ(recording.flights, c.flights) << c.what;
        EXPECT_EQ(received, 1) << c.what;
    }
    EXPECT_EQ(Handled(), 3);
}

// Energy and experience go to their panels once per desc, summed, with the list's source,
// effect, slot and level-up; currencies and items never reach the panels.
TEST_F(RewardResponseHandlerTest, EnergyAndExperienceReachThePanelsGroupedByDesc) {
    struct Case {
        const char* what;
        bool levelUp;
        std::vector<protocol::RewardModule> rewards;
        std::vector<std::string> panels;
    };
    const Case cases[] = {
        {"energy and experience in list order",
         false,
         {Reward(kPlayerXp, 12), Reward(kCoins, 40), Reward(kEnergy, 5)},
         {"90001 x12 effect 9 from 77 slot 2", "130022 x5 effect 9 from 77 slot 2"}},
        {"the same desc twice is one reward", true,
         {Reward(kEnergy, 5), Reward(kWheat, 1), Reward(kEnergy, 7)},
         {"130022 x12 effect 9 from 77 slot 2 level-up"}},
        {"no energy, no experience, no call", false, {Reward(kCoins, 40)}, {}},
    };
    for (const Case& c : cases) {
        recording.panels.clear();
        protocol::RewardListResponseModule list = List(c.rewards, 9);
        list.levelUp = c.levelUp;
        RewardResponseHandler::HandleResponse(list);
        EXPECT_EQ(recording.panels, c.panels) << c.what;
    }
}

TEST(RewardGroupingTest, ASumBeyondTheIntRangeStaysAtItsEnd) {
    auto energy = std::make_shared<EnergyDesc>();
    energy->id = kEnergy;
    std::vector<RewardData> grouped;
    RewardResponseHandler::AddGrouped(grouped, RewardData(energy, std::numeric_limits<int32_t>::max() - 1, 5));
    RewardResponseHandler::AddGrouped(grouped, RewardData(energy, 10, 6));
    ASSERT_EQ(grouped.size(), 1u);
    EXPECT_EQ(grouped[0].amount, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(grouped[0].sourceObjectId, 5) << "the first record keeps its source";
}

TEST_F(RewardResponseHandlerTest, AnEmptyListIsCountedAndNothingArrives) {
    RewardResponseHandler::HandleResponse(List({}));
    EXPECT_EQ(Handled(), 1);
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(recording.flights.empty());
}

TEST_F(RewardResponseHandlerTest, WithoutThePlayersAvatarNothingIsGranted) {
    Game::Me().Reset();
    RewardResponseHandler::HandleResponse(List({Reward(kCoins, 40)}));
    EXPECT_EQ(Handled(), 0);
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(recording.flights.empty());
}

}  // namespace
}  // namespace tolvan
