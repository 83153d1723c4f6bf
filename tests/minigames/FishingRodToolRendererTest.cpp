// The rod's float: it hangs below the tip, flies out on a throw, bobs on the water under
// fake fish while no bite is set, comes back on the pull-in and hangs again with its foam
// gone; in the water the line sags over twelve points, otherwise it is two.

#include "minigames/fishing/FishingRodToolRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Player.h"
#include "minigames/fishing/FishingRodSettings.h"

namespace tolvan {
namespace {

using State = FishingRodFloaterState;

class FishingRodToolRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        FishingRodToolRenderer::RegisterType();
        rod = engine::GameObject::Create("Rod");
        rod->transform()->SetPosition(engine::Vector3(0.0f, 2.0f, 0.0f));
        renderer = rod->AddComponent<FishingRodToolRenderer>();
        renderer->UseSettings(FishingRodSettings::BuiltIn());
    }
    void TearDown() override { engine::Object::DestroyImmediate(rod); }
    engine::Vector3 FloaterAt() const { return renderer->Floater()->transform()->position(); }

    engine::Player player;
    engine::GameObject* rod = nullptr;
    FishingRodToolRenderer* renderer = nullptr;
};

TEST_F(FishingRodToolRendererTest, TheFloatFliesOutBobsUnderFakeFishAndHangsAgainAfterThePullIn) {
    player.RunFrames(1);
    EXPECT_EQ(renderer->State(), State::WaitingOnRod);
    EXPECT_EQ(renderer->PivotCount(), 2);
    EXPECT_NEAR(FloaterAt().y, 1.0f, 1e-4f) << "one line length below the tip";

    renderer->Throw(engine::Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(renderer->State(), State::Flying);
    player.RunFor(0.25);
    EXPECT_EQ(renderer->PivotCount(), 2);
    EXPECT_GT(FloaterAt().y, 1.0f) << "the arc lifts the float on its way out";
    player.RunFor(0.3);
    // Without a bite time the bite is always near: every swim turns to a fake fish at once.
    EXPECT_EQ(renderer->State(), State::SwimmingFakeFish);
    EXPECT_EQ(renderer->PivotCount(), 12);
    EXPECT_GE(renderer->FakeFishCount(), 1);
    EXPECT_NEAR(FloaterAt().z, 5.0f, 1e-3f);
    EXPECT_NEAR(FloaterAt().y, 0.133f, 0.06f) << "resting above the target, bobbing by 0.05";
    const int fish = renderer->FakeFishCount();
    player.RunFor(2.4);
    EXPECT_EQ(renderer->FakeFishCount(), fish + 1) << "another fake fish every 2.3 s";

    renderer->PullIn();
    EXPECT_EQ(renderer->State(), State::PullIn);
    player.RunFrames(1);
    EXPECT_EQ(renderer->PivotCount(), 2);
    player.RunFor(1.6);
    EXPECT_EQ(renderer->State(), State::End);
    EXPECT_NEAR(FloaterAt().y, 1.0f, 1e-3f);
    EXPECT_NEAR(FloaterAt().z, 0.0f, 1e-3f);
    ASSERT_NE(renderer->Floater(), nullptr) << "the float stays on the rod";
}

TEST_F(FishingRodToolRendererTest, APullInDuringTheFlightStartsWhereTheFloatIs) {
    player.RunFrames(1);
    renderer->Throw(engine::Vector3(0.0f, 0.0f, 5.0f));
    player.RunFor(0.25);
    const engine::Vector3 midway = FloaterAt();
    renderer->PullIn();
    player.RunFrames(1);
    EXPECT_LT(engine::Vector3::Distance(FloaterAt(), midway), 0.2f);
    EXPECT_EQ(renderer->State(), State::PullIn);
}

TEST_F(FishingRodToolRendererTest, TheLineSinksTowardsTheWaterAndABiteEndsInCalmBobbing) {
    player.RunFrames(1);
    renderer->SetFishBiteTime(100.0f);
    renderer->Throw(engine::Vector3(0.0f, 0.0f, 5.5f));
    player.RunFor(0.6);
    ASSERT_EQ(renderer->State(), State::Swimming) << "a far bite leaves the float alone at first";
    ASSERT_EQ(renderer->PivotCount(), 12);
    // Tip (0, 2, 0) to the float at about (0, 0.133, 5.5): each inner point 1/11 of the way
    // on, sunk by i/10 of 80 % of its height over the water.
    const engine::Vector3 tip = renderer->Pivot(0);
    const engine::Vector3 water = renderer->Pivot(11);
    for (int i = 1; i <= 10; ++i) {
        const engine::Vector3 straight = tip + (water - tip) * (static_cast<float>(i) / 11.0f);
        const float expected = straight.y - (static_cast<float>(i) / 10.0f) * (straight.y - water.y) * 0.8f;
        EXPECT_NEAR(renderer->Pivot(i).y, expected, 1e-4f) << i;
        EXPECT_NEAR(renderer->Pivot(i).z, straight.z, 1e-4f) << i;
    }

    renderer->SetFishInteractionTime(0.5f);
    renderer->FishBite();
    EXPECT_EQ(renderer->State(), State::SwimmingWithFish);
    player.RunFor(0.6);
    EXPECT_EQ(renderer->State(), State::SwimmingAfterFishGone);
    renderer->FishRewarded();
    EXPECT_EQ(renderer->Floater(), nullptr);
}

}  // namespace
}  // namespace tolvan
