// A reward list is granted only while the player's avatar exists; its currencies fly to
// their bars from the reward's source, everything else stays on the ground.

#include "economy/RewardResponseHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "economy/IRewardFlights.h"
#include "economy/records/CurrencyDesc.h"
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

struct RecordingFlights final : IRewardFlights {
    void FlyToCurrencyBar(const CurrencyDesc& currency, int32_t amount, int32_t effectDescId, int32_t sourceObjectId,
                          int slotIndex) override {
        flights.push_back(fmt::format("{} x{} effect {} from {} slot {}", currency.id, amount, effectDescId,
                                      sourceObjectId, slotIndex));
    }
    std::vector<std::string> flights;
};

class RewardResponseHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        for (int32_t id : {kCoins, kGems}) Register(std::make_shared<CurrencyDesc>(), id);
        Register(std::make_shared<ItemDesc>(), kWheat);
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
