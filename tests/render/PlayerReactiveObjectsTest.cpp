// The decorations that react to farmers walking by: an eye that turns to the nearest farmer
// in front of it and back to rest, and a toggler that switches a bush or a fence to its
// near state while any farmer is close and back to far a cooldown after the last one left.

#include <vector>

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "render/world/CreepyEyeBehaviour.h"
#include "render/world/PlayerIsCloseAnimToggler.h"

namespace tolvan {
namespace {

// Frame counts in these tests are seconds in disguise: 20 frames make one second, so 195 frames
// are 9.75 s. Changing the step shifts the turn per frame and the cooldown margins below.
constexpr double kFrame = 0.05;

class PlayerReactiveObjectsTest : public ::testing::Test {
protected:
    // The list of farmers is global state. A farmer left in it would be seen by the eye or the
    // toggler of the next test.
    void TearDown() override { Game::PlayersInScene().clear(); }

    // Registers the farmer by hand in the list the decorations search, and returns its object so
    // that a test can move it about between frames.
    engine::GameObject* Farmer(const engine::Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create("Farmer");
        object->transform()->SetPosition(at);
        Game::PlayersInScene().emplace_back(object->AddComponent<FarmerView>());
        return object;
    }

    // An eye one farmer's eye height up at the origin, looking along -z at rest.
    CreepyEyeBehaviour* Eye() {
        engine::GameObject* object = engine::GameObject::Create("Eye");
        // The place is set before the component is added, so whatever the component reads of its
        // transform at that moment is already final.
        object->transform()->SetPosition(engine::Vector3(0.0f, 1.5f, 0.0f));
        return object->AddComponent<CreepyEyeBehaviour>();
    }

    // Degrees between the present rotation and the stored rest rotation. The angle has no sign, so
    // it tells how far the eye turned but not to which side.
    static float TurnFromRest(const CreepyEyeBehaviour& eye) {
        return engine::Quaternion::Angle(eye.transform()->rotation(), eye.idleRotation);
    }
    // The angle between where the eye looks and the direction to `object` at eye height.
    static float AngleTo(const CreepyEyeBehaviour& eye, const engine::GameObject& object) {
        // Rotates the -z axis, the rest direction of the default model. The result would point
        // backwards for an eye switched to `ForwardZ::PositiveZ`.
        const engine::Vector3 looking = eye.transform()->rotation() * engine::Vector3(0.0f, 0.0f, -1.0f);
        // Farmers stand at y = 0 here, so 1.5 is added to aim level with the eye instead of down
        // at the feet.
        const engine::Vector3 target = object.transform()->position() + engine::Vector3(0.0f, 1.5f, 0.0f);
        return engine::Vector3::Angle(looking, target - eye.transform()->position());
    }

    engine::Player player;
};

TEST_F(PlayerReactiveObjectsTest, TheEyeNoticesOnlyAFarmerInReachAndInFrontOfIt) {
    struct Case {
        const char* name;
        engine::Vector3 farmer;
        bool noticed;
    };
    // The first three cases vary the distance, the last two the direction: 5 and 4 units are well
    // in reach, so only the angle can rule those farmers out.
    const Case cases[] = {
        {"7 units ahead", engine::Vector3(0.0f, 0.0f, -7.0f), true},
        {"7 units ahead, off to the side", engine::Vector3(4.0f, 0.0f, -5.7f), true},
        {"9 units ahead", engine::Vector3(0.0f, 0.0f, -9.0f), false},
        {"beside it", engine::Vector3(5.0f, 1.5f, 0.0f), false},
        {"behind it", engine::Vector3(0.0f, 0.0f, 4.0f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreepyEyeBehaviour* eye = Eye();
        engine::GameObject* farmer = Farmer(c.farmer);
        // Asked before a frame has run, so this checks the choice of the farmer apart from the
        // state changes that follow from it.
        EXPECT_EQ(eye->GetFarmerToTrace().has_value(), c.noticed);
        // 1.5 s, far more than the eye needs at 200 degrees a second to finish its turn.
        player.RunFrames(30, kFrame);
        EXPECT_EQ(eye->state == CreepyEyeState::Idle, !c.noticed);
        // A farmer straight ahead is noticed, yet the eye has nothing to turn: at (0, 0, -7)
        // `noticed` is true but x is 0, so no turn is expected.
        EXPECT_EQ(TurnFromRest(*eye) > 1.0f, c.noticed && c.farmer.x != 0.0f);
        // The list is emptied before the farmer is destroyed, so it holds no dead entry and the
        // next case starts with its own farmer alone.
        Game::PlayersInScene().clear();
        engine::Object::DestroyImmediate(farmer);
        engine::Object::DestroyImmediate(eye->gameObject());
    }
}

TEST_F(PlayerReactiveObjectsTest, TheEyeTurnsAtItsSpeedButNeverFurtherThanItsLimit) {
    CreepyEyeBehaviour* eye = Eye();
    // 35 degrees off the rest direction, 6.9 units away.
    Farmer(engine::Vector3(4.0f, 0.0f, -5.7f));
    // The first frame only notices the farmer and changes the state; the turning starts with the
    // second one.
    player.RunFrames(1, kFrame);
    EXPECT_EQ(eye->state, CreepyEyeState::TransitionToFocusOnPlayer);
    player.RunFrames(1, kFrame);
    // 200 degrees a second: 10 degrees in a frame of 0.05 s.
    EXPECT_NEAR(TurnFromRest(*eye), 10.0f, 0.05f);
    // Six turning frames could cover 60 degrees and the farmer is 35 degrees off, yet the eye
    // stops at 30. It counts as locked on although it cannot face him fully.
    player.RunFrames(5, kFrame);
    EXPECT_EQ(eye->state, CreepyEyeState::KeepFocusOnPlayer);
    EXPECT_NEAR(TurnFromRest(*eye), 30.0f, 0.05f);
}

TEST_F(PlayerReactiveObjectsTest, TheEyeFollowsTheNearerFarmerAndTurnsOverToTheNextOne) {
    CreepyEyeBehaviour* eye = Eye();
    // The two stand on opposite sides, about 18 and 9 degrees off rest. Both are within the 30
    // degree limit, so the eye can face either one exactly.
    engine::GameObject* near = Farmer(engine::Vector3(-1.0f, 0.0f, -3.0f));
    engine::GameObject* far = Farmer(engine::Vector3(1.0f, 0.0f, -6.0f));
    player.RunFrames(20, kFrame);
    ASSERT_EQ(eye->state, CreepyEyeState::KeepFocusOnPlayer);
    EXPECT_EQ(eye->lastTracedFarmer.Get(), near);
    EXPECT_LT(AngleTo(*eye, *near), 0.1f);
    // A locked-on farmer is followed at once.
    near->transform()->SetPosition(engine::Vector3(-1.5f, 0.0f, -3.0f));
    player.RunFrames(1, kFrame);
    EXPECT_LT(AngleTo(*eye, *near), 0.1f);
    // The nearer one walks away: the eye turns over time to the other one.
    near->transform()->SetPosition(engine::Vector3(-1.0f, 0.0f, -7.9f));
    player.RunFrames(1, kFrame);
    EXPECT_EQ(eye->state, CreepyEyeState::TransitionToFocusOnPlayer);
    // The way over is about 36 degrees, from 26.6 on one side to 9.5 on the other. One step of 10
    // leaves the eye well short of its new target.
    player.RunFrames(1, kFrame);
    EXPECT_GT(AngleTo(*eye, *far), 0.1f);
    player.RunFrames(10, kFrame);
    EXPECT_EQ(eye->state, CreepyEyeState::KeepFocusOnPlayer);
    EXPECT_EQ(eye->lastTracedFarmer.Get(), far);
}

TEST_F(PlayerReactiveObjectsTest, WhenTheLastFarmerLeavesTheEyeTurnsBackToRest) {
    CreepyEyeBehaviour* eye = Eye();
    // About 37 degrees off rest, so the eye is held at its 30 degree limit when `turned` is
    // measured.
    engine::GameObject* farmer = Farmer(engine::Vector3(3.0f, 0.0f, -4.0f));
    player.RunFrames(20, kFrame);
    ASSERT_EQ(eye->state, CreepyEyeState::KeepFocusOnPlayer);
    const float turned = TurnFromRest(*eye);
    farmer->transform()->SetPosition(engine::Vector3(3.0f, 0.0f, 6.0f));
    // Long enough to start the way back and too short to end it: a step of 10 degrees from 30
    // leaves about 20, between the two bounds below.
    player.RunFrames(2, kFrame);
    EXPECT_EQ(eye->state, CreepyEyeState::TransitionBackToIdle);
    EXPECT_LT(TurnFromRest(*eye), turned);
    EXPECT_GT(TurnFromRest(*eye), 0.01f);
    player.RunFrames(10, kFrame);
    EXPECT_EQ(eye->state, CreepyEyeState::Idle);
    EXPECT_LT(TurnFromRest(*eye), 0.01f);
}

TEST_F(PlayerReactiveObjectsTest, ForAPositiveZModelTheRestDirectionIsItsOwnForward) {
    CreepyEyeBehaviour* eye = Eye();
    eye->ForwardZ = ForwardZ::PositiveZ;
    // The forward direction has to be worked out again after `ForwardZ` changes. No frame runs
    // here, so the two checks query the choice directly, with the eye's rotation untouched.
    eye->RecalculateForwardVector();
    engine::GameObject* farmer = Farmer(engine::Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_TRUE(eye->GetFarmerToTrace().has_value());
    farmer->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -5.0f));
    EXPECT_FALSE(eye->GetFarmerToTrace().has_value());
}

// An add-on that records each switch it hears.
class Rattle : public engine::Component, public IPlayerIsCloseAnimTogglerAddOn {
public:
    // Appends instead of keeping the last value, so a switch sent twice shows up as an extra
    // entry.
    void OnAnimToggled(bool isEnabled) override { heard.push_back(isEnabled); }
    std::vector<bool> heard;
};

TEST_F(PlayerReactiveObjectsTest, TheTogglerSwitchesNearAtOnceAndFarOnlyACooldownAfterTheLastFarmerLeft) {
    engine::GameObject* fence = engine::GameObject::Create("Fence");
    // The add-on goes on the object first, so it is there whenever the toggler looks for its
    // add-ons.
    auto* rattle = fence->AddComponent<Rattle>();
    auto* toggler = fence->AddComponent<PlayerIsCloseAnimToggler>();
    engine::GameObject* farmer = Farmer(engine::Vector3(8.0f, 0.0f, 0.0f));
    player.RunFrames(5, kFrame);
    // Starting out far is not announced; add-ons hear changes only.
    EXPECT_TRUE(rattle->heard.empty());

    // 4.9 here and 5.1 further down lie just either side of the distance that counts as close.
    farmer->transform()->SetPosition(engine::Vector3(4.9f, 0.0f, 0.0f));
    player.RunFrames(1, kFrame);
    EXPECT_TRUE(toggler->isCloseAnimatorState);
    EXPECT_TRUE(toggler->atLeastOneActorClose);
    // Staying close sends nothing more.
    player.RunFrames(40, kFrame);
    EXPECT_EQ(rattle->heard, std::vector<bool>{true});

    farmer->transform()->SetPosition(engine::Vector3(5.1f, 0.0f, 0.0f));
    // 9.75 s after leaving, the cooldown still holds the near state; the ten frames that follow
    // take it to 10.25 s, when it has run out.
    player.RunFrames(195, kFrame);
    EXPECT_TRUE(toggler->IsOnCooldown());
    EXPECT_TRUE(toggler->isCloseAnimatorState);
    player.RunFrames(10, kFrame);
    EXPECT_FALSE(toggler->isCloseAnimatorState);
    EXPECT_FALSE(toggler->atLeastOneActorClose);
    player.RunFrames(20, kFrame);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(rattle->heard, (std::vector<bool>{true, false}));
}

TEST_F(PlayerReactiveObjectsTest, AnyOfSeveralFarmersKeepsTheTogglerNear) {
    engine::GameObject* bush = engine::GameObject::Create("Bush");
    auto* rattle = bush->AddComponent<Rattle>();
    bush->AddComponent<PlayerIsCloseAnimToggler>();
    engine::GameObject* first = Farmer(engine::Vector3(1.0f, 0.0f, 0.0f));
    engine::GameObject* second = Farmer(engine::Vector3(20.0f, 0.0f, 0.0f));
    player.RunFrames(2, kFrame);
    // They swap places: one of them is always close.
    for (int i = 0; i < 300; ++i) {
        // The roles change every 40 frames, or 2 s: `first` is close for i = 0 to 39, `second` for
        // 40 to 79, and so on for 15 s.
        const bool firstClose = (i / 40) % 2 == 0;
        first->transform()->SetPosition(engine::Vector3(firstClose ? 1.0f : 20.0f, 0.0f, 0.0f));
        // Both farmers are moved before the frame runs, so no frame sees the two of them away at
        // once.
        second->transform()->SetPosition(engine::Vector3(firstClose ? 20.0f : 1.0f, 0.0f, 0.0f));
        player.RunFrames(1, kFrame);
    }
    EXPECT_EQ(rattle->heard, std::vector<bool>{true});
}

}  // namespace
}  // namespace tolvan
