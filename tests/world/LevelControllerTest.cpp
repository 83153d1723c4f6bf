// The level controller on the farm of the app package: possession, ground taps and the
// camera that follows them, MoveFarmerTo, and the ground point under a screen position.

#include <memory>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "avatars/records/FarmerDesc.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "protocol/FarmerSpawnModule.h"
#include "render/CameraBehaviourManager.h"
#include "render/IInteractiveGround.h"
#include "render/PointerInputController.h"
#include "services/audio/AudioManager.h"
#include "support/ContentFarmLevel.h"
#include "support/LogCapture.h"
#include "world/views/FarmView.h"
#include "world/frontend/FrontEnd.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjViewFactory.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Plays the level controller on the loaded farm with injected taps and direct MoveFarmerTo calls.
// A farmer spawned with the player's id is possessed: the controller takes over its movement
// component and the camera focuses on it. A tap then passes from the input through the main camera
// to the ground, starts a walk and, if far enough from the focus, a camera approach as well.
// Results appear only as the player runs frames, so the tests run it until walk and camera have
// come to rest. The last test needs no farmer, as it computes ground points from the camera alone.
constexpr int64_t kMyId = 1001;

// Has to be a component as well as an IInteractiveGround, so that it can be attached to the ground
// object that a tap hits.
class ReachedGround : public engine::Component, public IInteractiveGround {
public:
    void OnReached() override { ++reached; }
    int reached = 0;
};

class LevelControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, because the level controller and its camera manager exist only once the
        // farm level is set up.
        ASSERT_TRUE(testing::SetUpContentFarmLevel(player, kMyId));
        level = Game::LevelController().Get();
        ASSERT_NE(level, nullptr);
        camera = level->CameraManager();
        ASSERT_NE(camera, nullptr);
        farmerDesc = std::make_shared<FarmerDesc>();
        farmerDesc->id = 100001;
        farmerDesc->radius = 0.4f;
        farmerDesc->actorStats.walkSpeed = 3.0f;
        // A collider as the farmer's model would carry, so that taps could hit the farmer.
        farmerDesc->Model = engine::Template(nlohmann::json::parse(
            R"({"name": "Farmer", "components": [{"$type": "Engine.SphereCollider", "radius": 0.5}]})"));
    }
    void TearDown() override {
        // Input is static and outlives the fixture, so a tap left in it would reach the next test.
        engine::Input::Reset();
        testing::UnloadContentScenes();
    }

    // Each farmer carries the player's own id, so each one spawned takes over possession from the
    // one before.
    FarmerView* SpawnFarmer(int32_t objId, const engine::Vector3& at) {
        protocol::FarmerSpawnModule spawn;
        spawn.objId = objId;
        spawn.playerId = kMyId;
        spawn.position = protocol::Vector3fModule(at.x, at.y, at.z);
        return dynamic_cast<FarmerView*>(ObjViewFactory::CreateView(farmerDesc, objId, spawn).Get());
    }

    // A tap on the screen where the main camera sees the world point.
    void TapOn(const engine::Vector3& world) {
        // Projected with the camera as it stands now, so the point has to be in view and the pixel
        // is valid only until the camera moves.
        const engine::Vector3 screen = level->CamMain->WorldToScreenPoint(world);
        engine::Input::InjectTap(engine::Vector2(screen.x, screen.y));
        // The injected tap takes effect only while frames run.
        player.RunFrames(2);
    }

public:
    // Public because the tests take its address as a LevelControllerTest member. Each TEST_F body
    // belongs to a derived class, which may not form a pointer to a protected member through the
    // base class's name.
    void OnActionStarted() { ++actionsStarted; }

protected:
    engine::Player player;
    testing::LogCapture log;
    LevelController* level = nullptr;
    CameraBehaviourManager* camera = nullptr;
    std::shared_ptr<FarmerDesc> farmerDesc;
    int actionsStarted = 0;
};

TEST_F(LevelControllerTest, TheOwnFarmerIsPossessedAndASecondOneTakesOver) {
    FarmerView* first = SpawnFarmer(1, engine::Vector3(4.0f, 0.0f, 3.0f));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Game::Me().Get(), first);
    EXPECT_TRUE(Game::IsMeSet());
    // With its collider off, the possessed farmer cannot catch taps meant for the ground behind
    // it.
    EXPECT_FALSE(first->GetComponent<engine::Collider>()->enabled());
    EXPECT_EQ(level->farmerMovement.Get(), first->GetComponent<FarmerMovementBehaviour>());
    // The camera looks at the possessed farmer.
    EXPECT_NEAR(camera->GetCurrentFocusPosition().x, 4.0f, 1e-4f);
    EXPECT_NEAR(camera->GetCurrentFocusPosition().z, 3.0f, 1e-4f);

    FarmerView* second = SpawnFarmer(2, engine::Vector3(-2.0f, 0.0f, 0.0f));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Game::Me().Get(), second);
    // Losing possession turns the collider on again, so the former farmer can be hit like any
    // other object.
    EXPECT_TRUE(first->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(second->GetComponent<engine::Collider>()->enabled());
    // The taps walk the new farmer.
    TapOn(engine::Vector3(-1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(second->GetComponent<FarmerMovementBehaviour>()->IsWalking());
    // Only the movement component of the farmer possessed last is driven; the first one gets no
    // share of the tap.
    EXPECT_FALSE(first->GetComponent<FarmerMovementBehaviour>()->IsWalking());
}

TEST_F(LevelControllerTest, AGroundTapWalksTheFarmerAndTheCameraFollowsOnlyFarAway) {
    struct Case {
        const char* name;
        engine::Vector3 tapped;
        bool cameraFollows;
    };
    // The focus starts at the origin. The first point is sqrt(1.5² + 1.5²) = 2.12 units away,
    // inside the limit of 2.5; the second is sqrt(5² + 4²) = 6.40 units away.
    const Case cases[] = {
        {"within 2.5 units of the focus", engine::Vector3(1.5f, 0.0f, 1.5f), false},
        {"beyond 2.5 units of the focus", engine::Vector3(5.0f, 0.0f, 4.0f), true},
    };
    int objId = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object id for each case, since the farmer of the case before is still registered.
        FarmerView* me = SpawnFarmer(objId++, engine::Vector3(0.0f, 0.0f, 0.0f));
        ASSERT_NE(me, nullptr);
        actionsStarted = 0;
        level->OnNewPlayerActionStarted.Subscribe({this, &LevelControllerTest::OnActionStarted});
        TapOn(c.tapped);
        // Unsubscribed at once, so the second pass does not hear each action twice.
        level->OnNewPlayerActionStarted.Unsubscribe({this, &LevelControllerTest::OnActionStarted});
        auto* movement = me->GetComponent<FarmerMovementBehaviour>();
        ASSERT_TRUE(movement->IsWalking());
        EXPECT_EQ(actionsStarted, 1);
        // The navigation surface lies a little above the ground.
        EXPECT_NEAR(engine::Vector3::Distance(movement->Target(), c.tapped), 0.0f, 0.1f);
        EXPECT_EQ(camera->IsApproaching(), c.cameraFollows);
        // Walk and camera approach end independently, so both have to be over before the positions
        // are compared.
        ASSERT_TRUE(player.RunUntil([&] { return !movement->IsWalking() && !camera->IsApproaching(); }, 300));
        EXPECT_LT(engine::Vector3::Distance(me->Position(), c.tapped), 0.6f);
        const float focusToTarget = engine::Vector3::Distance(camera->GetCurrentFocusPosition(), c.tapped);
        if (c.cameraFollows) {
            EXPECT_LT(focusToTarget, 0.05f);
        } else {
            // The camera stayed at its old focus, about 2.1 units from the tapped point; a focus
            // that had followed would be almost on it.
            EXPECT_GT(focusToTarget, 1.0f);
        }
        // Brings the focus back to the origin, from which the distances of the cases are measured.
        camera->FocusOnPosition(engine::Vector3::zero);
    }
}

TEST_F(LevelControllerTest, ReachingATappedInteractiveGroundRunsItsReaction) {
    FarmerView* me = SpawnFarmer(1, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    engine::GameObject* ground = engine::GameObject::Find("Ground");
    ASSERT_NE(ground, nullptr);
    // Attached to the very object whose collider the tap hits, as the reaction is looked for
    // there.
    auto* zone = ground->AddComponent<ReachedGround>();
    TapOn(engine::Vector3(2.0f, 0.0f, 1.0f));
    auto* movement = me->GetComponent<FarmerMovementBehaviour>();
    ASSERT_TRUE(player.RunUntil([&] { return !movement->IsWalking(); }, 300));
    // The reaction belongs to the arrival and runs once for the walk.
    EXPECT_EQ(zone->reached, 1);
}

TEST_F(LevelControllerTest, MoveFarmerToWarnsOfANoRadiusInteractionAndFailsOffTheMesh) {
    FarmerView* me = SpawnFarmer(1, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    auto* movement = me->GetComponent<FarmerMovementBehaviour>();
    constexpr const char* kWarning =
        "MoveFarmerTo: Given destinationObjectRadius is <=0. Interaction will probably fail.";

    // With no arrival action a radius of 0 is fine and stays quiet. This call has to come before
    // the one with an action, because the captured log keeps the warning from then on.
    EXPECT_TRUE(level->MoveFarmerTo(engine::Vector3(3.0f, 0.0f, 0.0f), 0.0f, {}, nullptr, 0.0f, false));
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, kWarning));
    EXPECT_TRUE(movement->IsWalking());

    EXPECT_TRUE(level->MoveFarmerTo(
        engine::Vector3(3.0f, 0.0f, 0.0f), 0.0f, {}, [] {}, 0.0f, false));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, kWarning));

    // The navigation surface ends 40 units from the centre: 2 units beyond it a point is
    // found, 4 units beyond it none.
    EXPECT_TRUE(level->MoveFarmerTo(engine::Vector3(42.0f, 0.0f, 0.0f), 1.0f, {}, nullptr, 0.0f, false));
    // Ends the walk that the successful call started, so that the last check shows the failed call
    // started none.
    movement->StopWalking(true);
    // The point is 4 units past the edge at 40, too far for one on the surface to be found, and
    // the call reports this by returning false.
    EXPECT_FALSE(level->MoveFarmerTo(engine::Vector3(44.0f, 0.0f, 0.0f), 1.0f, {}, nullptr, 0.0f, false));
    EXPECT_FALSE(movement->IsWalking());
}

TEST_F(LevelControllerTest, AFarmerThatMayNotMoveRefusesTheWalkUntilAllowedAgain) {
    FarmerView* me = SpawnFarmer(1, engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    auto* movement = me->GetComponent<FarmerMovementBehaviour>();
    ASSERT_TRUE(level->MoveFarmerTo(engine::Vector3(3.0f, 0.0f, 0.0f), 1.0f, {}, nullptr, 0.0f, false));
    me->StopAndIgnoreMovement();
    EXPECT_FALSE(movement->IsWalking()) << "the walk under way ends";
    // Asked of the movement component directly, so the refusal is shown to lie there and not in
    // the level controller.
    EXPECT_FALSE(movement->MoveFarmerTo(engine::Vector3(2.0f, 0.0f, 2.0f)));
    EXPECT_FALSE(movement->IsWalking());
    me->AllowMovement();
    // The refused request was not stored: the farmer walks only when asked again after the
    // release.
    EXPECT_TRUE(movement->MoveFarmerTo(engine::Vector3(2.0f, 0.0f, 2.0f)));
    EXPECT_TRUE(movement->IsWalking());
}

TEST_F(LevelControllerTest, TheAudioListenerFollowsTheCameraFocus) {
    engine::GameObject* heard = engine::GameObject::Create("Listener");
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    audio->listener = heard->AddComponent<engine::AudioListener>();
    camera->FocusOnPosition(engine::Vector3(3.0f, 0.0f, 2.0f));
    // The listener is moved during a frame and not by FocusOnPosition itself, so one frame has to
    // pass.
    player.RunFrames(1);
    EXPECT_EQ(heard->transform()->position(), engine::Vector3(3.0f, 0.0f, 2.0f));
}

TEST_F(LevelControllerTest, OnlyARayBelowTheHorizonHasAGroundPoint) {
    engine::Camera* main = level->CamMain.Get();
    ASSERT_NE(main, nullptr);
    // The ray through the middle of the screen runs along the camera's forward direction, so the
    // pitch alone decides where it meets the ground.
    const engine::Vector2 centre(static_cast<float>(main->pixelWidth()) * 0.5f,
                                 static_cast<float>(main->pixelHeight()) * 0.5f);
    struct Case {
        const char* name;
        float pitch;  // degrees below the horizon
        std::optional<engine::Vector2> point;
    };
    // The camera is 14 units up at z = -14. At 45 degrees the ray advances 14 units while it drops
    // 14 and lands at z = 0; straight down it lands at z = -14. The y of the result is the world's
    // z. A level ray never reaches height 0, and a rising one only moves away from it.
    const Case cases[] = {
        {"looking down at 45 degrees", 45.0f, engine::Vector2(0.0f, 0.0f)},
        {"looking straight down", 90.0f, engine::Vector2(0.0f, -14.0f)},
        {"looking at the horizon", 0.0f, std::nullopt},
        {"looking up", -30.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->transform()->SetPositionAndRotation(engine::Vector3(0.0f, 14.0f, -14.0f),
                                                  engine::Quaternion::Euler(c.pitch, 0.0f, 0.0f));
        const std::optional<engine::Vector2> point = LevelController::ScreenPosToZeroLevelPos(main, centre);
        ASSERT_EQ(point.has_value(), c.point.has_value());
        if (!point) continue;
        EXPECT_NEAR(point->x, c.point->x, 1e-3f);
        EXPECT_NEAR(point->y, c.point->y, 1e-3f);
    }
    // A missing camera yields the origin and not an empty result, so a caller cannot tell it from
    // a ray that really meets the ground there.
    EXPECT_EQ(LevelController::ScreenPosToZeroLevelPos(nullptr, centre), engine::Vector2(0.0f, 0.0f));
}

}  // namespace
}  // namespace tolvan
