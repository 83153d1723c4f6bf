// The director shot: the camera eases to the shot in its duration, hides the head-up
// display, fades the buildings and hides the other obstacles between camera and subject
// while characters stay visible, refuses every other mode and zoom until it leaves, and on
// leaving eases back, brings the obstacles back and empties its lists for the next shot.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "render/AlphaControl.h"
#include "render/CameraRigFixture.h"
#include "render/DirectorCameraBehaviour.h"

namespace tolvan::testing {
namespace {

// Each test enters the director shot through the camera manager, steps the simulated clock and
// compares the camera's pose, the display toggles and the state of obstacles with what that moment
// should show. The rig gets a known shot and a subject at the origin, so the expected pose can be
// read straight from the parameters. Times are checked shortly before and after an event instead
// of exactly on it. Leaving is itself a timed phase, so the tests have to run more frames after it
// before they look at the result.
class DirectorCameraBehaviourTest : public CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        auto paras = std::make_shared<CameraParameters>();
        // Size, rotation and offset return as expected values in the first test. The offset is
        // relative to the subject, which stands at the origin, so the camera should end at exactly
        // (0, 4, -7).
        paras->BuildingInteractionParameters.CameraSize = 3.0f;
        paras->BuildingInteractionParameters.CameraRotation = engine::Vector3(30.0f, 0.0f, 0.0f);
        paras->BuildingInteractionParameters.CameraOffset = engine::Vector3(0.0f, 4.0f, -7.0f);
        MakeRig(paras);
        player.RunFrames(1, kFrame);
        manager->FocusOnPosition(engine::Vector3::zero);
        player.RunFrames(1, kFrame);
        subject = Block("Subject", engine::Vector3::zero, engine::Vector3(1.0f, 2.0f, 1.0f));
    }

    // The collider gives a block its size and the renderer gives it something to hide. Its height
    // decides whether it can be an obstacle at all.
    engine::GameObject* Block(const char* name, const engine::Vector3& at, const engine::Vector3& size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        object->AddComponent<engine::MeshRenderer>();
        return object;
    }
    // Only the renderer's switch is read. A block that has faded to alpha 0 but is still enabled
    // counts as shown.
    bool Shown(engine::GameObject* object) { return object->GetComponent<engine::MeshRenderer>()->enabled(); }
    DirectorCameraBehaviour* Enter() {
        // With nullopt as the last argument the shot comes from BuildingInteractionParameters; a
        // test can pass its own shot there instead.
        return manager->TryEnterDirectorCameraMode(subject, false, {}, nullptr, std::nullopt);
    }

    engine::GameObject* subject = nullptr;
};

TEST_F(DirectorCameraBehaviourTest, TheShotEasesInHidesTheDisplayAndEasesBackWhenLeft) {
    // The pose is saved before entering, since this is what the way back has to reach.
    const engine::Vector3 saved = Main().position();
    const float savedSize = Main().orthographicSize();
    DirectorCameraBehaviour* director = Enter();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(context.hudToggles, std::vector<bool>{false});
    EXPECT_FALSE(director->IsInterruptible());
    player.RunFor(0.4, kFrame);
    EXPECT_TRUE(director->IsMoving());
    // The camera still moves at 0.4 s and has arrived at 0.82 s, so the easing must end between
    // these two times.
    player.RunFor(0.42, kFrame);
    EXPECT_FALSE(director->IsMoving());
    EXPECT_LT(engine::Vector3::Distance(Main().position(), engine::Vector3(0.0f, 4.0f, -7.0f)), 1e-4f);
    EXPECT_NEAR(Main().transform()->eulerAngles().x, 30.0f, 1e-3f);
    EXPECT_NEAR(Main().orthographicSize(), 3.0f, 1e-4f);

    manager->LeaveDirectorCameraMode();
    EXPECT_TRUE(director->IsInterruptible());
    EXPECT_EQ(manager->CurrentMode(), CameraMode::Director) << "still current on the way back";
    player.RunFor(0.45, kFrame);
    EXPECT_EQ(context.hudToggles, std::vector<bool>{false});
    // The checks lie at 0.45 s and 0.55 s after leaving, on both sides of the display's return.
    // The camera's own way back is only checked at 0.85 s.
    player.RunFor(0.1, kFrame);
    EXPECT_EQ(context.hudToggles, (std::vector<bool>{false, true})) << "the display returns 0.5 s after leaving";
    player.RunFor(0.3, kFrame);
    EXPECT_LT(engine::Vector3::Distance(Main().position(), saved), 1e-3f);
    EXPECT_NEAR(Main().orthographicSize(), savedSize, 1e-4f);
}

TEST_F(DirectorCameraBehaviourTest, WhileTheShotRunsNoOtherModeNorZoomIsAccepted) {
    ASSERT_NE(Enter(), nullptr);
    const float zoom = manager->GetCurrentZoomLevel();
    // These requests are dropped without an error, and only TrySwitchCameraMode reports the
    // refusal by its result. None of them may be stored and carried out later, so mode and zoom
    // are compared after all of them.
    manager->PanCamera(engine::Vector2(1.0f, 0.0f));
    manager->FocusOnPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    manager->ApproachPosition(engine::Vector3(5.0f, 0.0f, 0.0f), 0.5f, 1.0f, true);
    manager->ChangeZoomAndRotation(0.3f, 0.0f);
    EXPECT_FALSE(manager->TrySwitchCameraMode(CameraMode::StickToPlayer));
    EXPECT_EQ(manager->CurrentMode(), CameraMode::Director);
    EXPECT_EQ(manager->GetCurrentZoomLevel(), zoom);
    // The returned position is of no interest here; the call is made for the error it logs.
    manager->GetCurrentFocusPosition();
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "GetCurrentFocusPosition() not implemented for DirectorCameraBehaviour"));
    // On the way back the first pan hands over to panning, at the present pose.
    player.RunFor(0.9, kFrame);
    manager->LeaveDirectorCameraMode();
    // After 0.2 s the camera is between the shot and its saved pose. If panning started from
    // either end instead of the present pose, the distance check below would see a jump.
    player.RunFor(0.2, kFrame);
    const engine::Vector3 at = Main().position();
    manager->PanCamera(engine::Vector2(0.01f, 0.0f));
    EXPECT_EQ(manager->CurrentMode(), CameraMode::Panning);
    EXPECT_LT(engine::Vector3::Distance(Main().position(), at), 1e-3f);
}

TEST_F(DirectorCameraBehaviourTest, ObstaclesBetweenCameraAndSubjectFadeOrHideAndComeBack) {
    // The line from the camera at (0, 4, -7) to the subject at the origin has y = 2 at z = -3.5,
    // so the building's centre lies right on it.
    engine::GameObject* building = Block("Building", engine::Vector3(0.0f, 2.0f, -3.5f), engine::Vector3(1, 2, 1));
    engine::GameObject* rock = Block("Rock", engine::Vector3(0.4f, 2.2f, -3.0f), engine::Vector3(1, 2, 1));
    engine::GameObject* farmerObject = Block("Farmer", engine::Vector3(-0.4f, 1.8f, -4.0f), engine::Vector3(1, 2, 1));
    engine::GameObject* pebble = Block("Pebble", engine::Vector3(0.0f, 2.0f, -2.5f), engine::Vector3(1, 0.5f, 1));
    engine::GameObject* behind = Block("Behind", engine::Vector3(0.0f, -0.3f, 0.6f), engine::Vector3(1, 2, 1));
    engine::GameObject* faded = Block("Faded", engine::Vector3(0.0f, 2.6f, -4.5f), engine::Vector3(1, 2, 1));
    // The alpha is below 1 before the shot begins. Fading it would lose this value, so the block
    // takes the other path and has its renderer disabled.
    faded->AddComponent<AlphaControl>()->AlphaScripted = 0.5f;
    player.RunFrames(1, kFrame);

    DirectorCameraBehaviour* director = Enter();
    ASSERT_NE(director, nullptr);
    auto* control = building->GetComponent<AlphaControl>();
    ASSERT_NE(control, nullptr) << "a building without one gets an alpha control";
    player.RunFor(0.55, kFrame);
    EXPECT_NEAR(control->AlphaScripted, 0.0f, 1e-4f);
    EXPECT_TRUE(Shown(building)) << "faded, not switched off";
    EXPECT_FALSE(Shown(rock));
    EXPECT_TRUE(Shown(farmerObject)) << "characters are never hidden";
    EXPECT_TRUE(Shown(pebble)) << "lower than one unit";
    EXPECT_TRUE(Shown(behind)) << "farther from the camera than the subject";
    EXPECT_TRUE(Shown(subject));
    EXPECT_FALSE(Shown(faded)) << "already see-through: switched off instead";
    EXPECT_EQ(director->TransparentAlphaControls().size(), 1u);
    // The two entries are the rock and the block that was already half transparent.
    EXPECT_EQ(director->DisabledRenderers().size(), 2u);

    // The rock dies while it is still on the list of disabled renderers. Leaving must skip such an
    // entry and still bring back the others. Destroy takes effect at the end of a frame, so one is
    // run before leaving.
    engine::Object::Destroy(rock);
    player.RunFrames(1, kFrame);
    manager->LeaveDirectorCameraMode();
    player.RunFor(0.35, kFrame);
    EXPECT_NEAR(control->AlphaScripted, 1.0f, 1e-4f);
    EXPECT_TRUE(Shown(faded));
    EXPECT_TRUE(director->TransparentAlphaControls().empty()) << "the next shot starts from nothing";
    EXPECT_TRUE(director->DisabledRenderers().empty());
}

TEST_F(DirectorCameraBehaviourTest, EachAngleTurnsTheShortWayRound) {
    Values().Yaw = 350.0f;
    player.RunFrames(1, kFrame);
    // The shot is changed in a copy, so the manager's own parameters keep their values.
    auto paras = std::make_shared<CameraParameters>(manager->Parameters());
    DirectorModeCameraParameters shot = paras->BuildingInteractionParameters;
    shot.CameraRotation = engine::Vector3(30.0f, 10.0f, 0.0f);
    ASSERT_NE(manager->TryEnterDirectorCameraMode(subject, false, {}, nullptr, shot), nullptr);
    player.RunFor(0.4, kFrame);
    const float yaw = Main().transform()->eulerAngles().y;
    // From 350 to 10 degrees the short way is +20 through 0, and about halfway the yaw should be
    // within 5 degrees of 0. Interpolating the plain numbers would pass 180 at that point.
    EXPECT_TRUE(yaw < 5.0f || yaw > 355.0f) << "through 0, not 180: " << yaw;
}

}  // namespace
}  // namespace tolvan::testing
