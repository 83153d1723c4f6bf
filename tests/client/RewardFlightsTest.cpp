// The buff effect on the own farmer: it follows the farmer, lasts two seconds, and plays
// at most once every half second however many rewards land together.

#include "client/ports/RewardFlights.h"

#include <gtest/gtest.h>

#include <vector>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "economy/RewardData.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

class RewardFlightsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        farmer = engine::GameObject::Create("Me");
        Game::Me() = engine::Handle<FarmerView>(farmer->AddComponent<FarmerView>());
    }
    void TearDown() override {
        Game::Me().Reset();
        engine::Object::DestroyImmediate(farmer);
        EngineTest::TearDown();
    }
    int Effects() const { return farmer->transform()->childCount(); }
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Step(0.1);
    }

    engine::GameObject* farmer = nullptr;
    engine::Template buff{nlohmann::json{{"name", "BuffEnergy"}}};
    RewardFlights flights;
};

TEST_F(RewardFlightsTest, TheBuffFollowsTheFarmerForTwoSecondsAtMostTwiceASecond) {
    flights.PlayBuffEffectOnPlayer(buff);
    Wait(0.3);
    flights.PlayBuffEffectOnPlayer(buff);
    EXPECT_EQ(Effects(), 1) << "300 ms after the last one";
    Wait(0.3);
    flights.PlayBuffEffectOnPlayer(buff);
    EXPECT_EQ(Effects(), 2) << "600 ms after the last one";
    EXPECT_EQ(farmer->transform()->GetChild(0)->gameObject()->name(), "BuffEnergy(Clone)");
    Wait(2.1);
    EXPECT_EQ(Effects(), 0) << "each lasts two seconds";
}

TEST_F(RewardFlightsTest, WithoutTheFarmerNoBuffPlays) {
    Game::Me().Reset();
    flights.PlayBuffEffectOnPlayer(buff);
    Game::Me() = engine::Handle<FarmerView>(farmer->GetComponent<FarmerView>());
    EXPECT_EQ(Effects(), 0);
    flights.PlayBuffEffectOnPlayer(buff);
    EXPECT_EQ(Effects(), 1) << "a buff that did not play starts no cooldown";
}

// Energy and experience need both panels; before the head-up display exists the rewards
// are dropped with a line (their state arrives in its own messages).
TEST_F(RewardFlightsTest, EnergyAndExperienceWithoutTheirPanelsAreDroppedWithALine) {
    testing::LogCapture log;
    flights.HandleEnergyAndExp({RewardData(nullptr, 5)}, false);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Ignoring HandleEnergyAndExp due to UI not yet initialized!"));
}

}  // namespace
}  // namespace tolvan
