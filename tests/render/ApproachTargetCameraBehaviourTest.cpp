// The approach camera glides with a sine ease over its duration, holds the final view,
// yields to the first pan once it may; the stick-to-player camera locks on the farmer within
// 0.3 s; both refuse what they cannot do with a logged error or warning.

#include <gtest/gtest.h>

#include "render/ApproachTargetCameraBehaviour.h"
#include "render/CameraRigFixture.h"
#include "render/StickToPlayerCameraBehaviour.h"

namespace tolvan::testing {
namespace {

// Steps a camera rig at 60 frames a second and compares where the camera looks with where a glide
// or a follow should have brought it by then. Calls on the manager start a behaviour, the player's
// frames carry it out, and mode, focus and log show the outcome. Setup builds the rig, runs a
// frame, focuses on the origin and runs another, so that a target's coordinate is also the
// distance to travel.
class ApproachTargetCameraBehaviourTest : public CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        MakeRig();
        player.RunFrames(1, kFrame);
        manager->FocusOnPosition(engine::Vector3::zero);
        player.RunFrames(1, kFrame);
    }
};

TEST_F(ApproachTargetCameraBehaviourTest, AnApproachEasesInAndOutOverItsDurationAndHoldsTheFinalView) {
    const engine::Vector3 target(10.0f, 0.0f, 0.0f);
    manager->ApproachPosition(target, manager->GetCurrentZoomLevel(), 2.0f, true);
    EXPECT_EQ(manager->CurrentMode(), CameraMode::ApproachTarget);
    EXPECT_TRUE(manager->IsApproaching());
    // At 0.1 s of 2 s the ease stands at (1 - cos(0.05 pi)) / 2, about 0.006, so the focus has
    // moved some 0.06 of 10 units. A linear glide would be at 0.5, which is the bound checked
    // below.
    player.RunFor(0.1, kFrame);
    const float early = Focus().x;
    player.RunFor(0.9, kFrame);
    // Halfway in time is halfway in distance (e = 0.5).
    EXPECT_NEAR(Focus().x, 5.0f, 0.1f);
    EXPECT_LT(early, 0.1f * 5.0f) << "slow at the start";
    // Now at 1.9 s, the mirror image of the early sample; the next 0.2 s run past the end at 2 s.
    player.RunFor(0.9, kFrame);
    const float late = Focus().x;
    player.RunFor(0.2, kFrame);
    EXPECT_FALSE(manager->IsApproaching());
    EXPECT_NEAR(Focus().x, 10.0f, 1e-3f);
    EXPECT_LT(Focus().x - late, 0.1f * 5.0f) << "slow at the end";
    // IsApproaching ends on arrival while IsMoving stays true, so the two cannot stand in for each
    // other.
    EXPECT_TRUE(manager->IsMoving()) << "it keeps holding the final view";
    player.RunFrames(5, kFrame);
    EXPECT_NEAR(Focus().x, 10.0f, 1e-3f);
    // Arrived, it is interruptible: the first pan hands over to panning.
    manager->PanCamera(engine::Vector2(0.1f, 0.0f));
    EXPECT_EQ(manager->CurrentMode(), CameraMode::Panning);
    EXPECT_NEAR(Focus().x, 10.0f, 0.05f) << "the switch does not jump";
}

TEST_F(ApproachTargetCameraBehaviourTest, ANonInterruptibleApproachSwallowsPansAndFocusJumpsUntilItArrives) {
    manager->ApproachPosition(engine::Vector3(6.0f, 0.0f, 0.0f), manager->GetCurrentZoomLevel(), 1.0f, false);
    player.RunFor(0.3, kFrame);
    // Both calls come 0.3 s into a 1 s approach and must neither change the mode nor be kept for
    // later.
    manager->PanCamera(engine::Vector2(0.1f, 0.0f));
    manager->FocusOnPosition(engine::Vector3(-5.0f, 0.0f, 0.0f));
    EXPECT_EQ(manager->CurrentMode(), CameraMode::ApproachTarget);
    // A second approach reaches the same behaviour and re-targets it.
    manager->ApproachPosition(engine::Vector3(0.0f, 0.0f, 6.0f), manager->GetCurrentZoomLevel(), 1.0f, false);
    // Covers the full second of the new approach, counted from the re-target.
    player.RunFor(1.1, kFrame);
    EXPECT_NEAR(Focus().z, 6.0f, 1e-3f);
    // The same call that was swallowed above now takes effect, because arrival makes even this
    // approach interruptible.
    manager->FocusOnPosition(engine::Vector3(-5.0f, 0.0f, 0.0f));
    EXPECT_EQ(manager->CurrentMode(), CameraMode::Panning);
    EXPECT_NEAR(Focus().x, -5.0f, 1e-3f);
}

TEST_F(ApproachTargetCameraBehaviourTest, AZeroDurationOrBlockedInputMovesNothing) {
    // Asks for a non-interruptible approach, yet with no duration the behaviour stays
    // interruptible, so the camera cannot get stuck in a glide that never runs.
    manager->ApproachPosition(engine::Vector3(6.0f, 0.0f, 0.0f), 0.5f, 0.0f, false);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Move duration is 0."));
    EXPECT_TRUE(manager->CurrentBehaviour()->IsInterruptible());
    const engine::Vector3 before = Main().position();
    player.RunFrames(5, kFrame);
    EXPECT_NEAR(engine::Vector3::Distance(Main().position(), before), 0.0f, 1e-4f);

    // Returns to panning before input is blocked, so the mode check below shows that the blocked
    // approach never took over.
    manager->FocusOnPosition(engine::Vector3::zero);
    manager->BlockUserInput = true;
    manager->ApproachPosition(engine::Vector3(6.0f, 0.0f, 0.0f), 0.5f, 1.0f, true);
    EXPECT_EQ(manager->CurrentMode(), CameraMode::Panning);
}

TEST_F(ApproachTargetCameraBehaviourTest, APinchDuringTheApproachShiftsItsWholeZoomPath) {
    const float start = manager->GetCurrentZoomLevel();
    manager->ApproachPosition(engine::Vector3(6.0f, 0.0f, 0.0f), start + 0.4f, 1.0f, true);
    player.RunFor(0.5, kFrame);
    // Halfway along a path that ends at start + 0.4, the pinch adds 0.1, and the end moves with it
    // to start + 0.5. The zoom must not touch 1 on the way, or clamping would hide the shift.
    manager->ChangeZoomAndRotation(0.1f, 0.0f);
    player.RunFor(0.6, kFrame);
    EXPECT_NEAR(manager->GetCurrentZoomLevel(), start + 0.5f, 1e-3f);
}

TEST_F(ApproachTargetCameraBehaviourTest, TheDistanceApproachTakesSevenHundredthsOfASecondAUnit) {
    manager->ApproachPosition(engine::Vector3(10.0f, 0.0f, 0.0f), true);
    // Ten units at 0.07 s each take 0.7 s, so this is the halfway point, 5 units along. The 0.4 s
    // that follow bring the total to 0.75 s, past the end.
    player.RunFor(0.35, kFrame);
    EXPECT_NEAR(Focus().x, 5.0f, 0.2f);
    player.RunFor(0.4, kFrame);
    EXPECT_NEAR(Focus().x, 10.0f, 1e-3f);
}

TEST_F(ApproachTargetCameraBehaviourTest, StickToPlayerLocksOnTheFarmerWithinAThirdOfASecond) {
    farmer.position = engine::Vector3(4.0f, 0.0f, 3.0f);
    ASSERT_TRUE(manager->TrySwitchCameraMode(CameraMode::StickToPlayer));
    auto* stick = dynamic_cast<StickToPlayerCameraBehaviour*>(manager->CurrentBehaviour());
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->IsMoving()) << "blending";
    // Just past the 0.3 s blend, so the camera should now sit on its wanted position.
    player.RunFor(0.31, kFrame);
    EXPECT_TRUE(stick->initialCharacterFocusEstablished);
    EXPECT_LT(engine::Vector3::Distance(Main().position(), stick->WantedCamPosition()), 1e-3f);
    farmer.position = engine::Vector3(-2.0f, 0.0f, 1.0f);
    context.farmerMoving = true;
    // A single frame is enough once locked: the jump to a new farmer position is followed without
    // a new blend.
    player.RunFrames(1, kFrame);
    EXPECT_LT(engine::Vector3::Distance(Main().position(), stick->WantedCamPosition()), 1e-3f);
    EXPECT_TRUE(stick->IsMoving()) << "locked, it moves while the farmer walks";
    // No frame runs before the check, so the answer comes from the farmer's present state.
    context.farmerMoving = false;
    EXPECT_FALSE(stick->IsMoving());

    const engine::Vector3 at = Main().position();
    manager->FocusOnPlayer();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "FocusOnPlayer() not implemented for StickToPlayerCameraBehaviour"));
    stick->FocusOnPosition(engine::Vector3::zero);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "FocusOnPosition() not implemented for StickToPlayerCameraBehaviour"));
    // Compared exactly, since a refused call must not write the position at all.
    EXPECT_EQ(Main().position(), at);
    // In this mode the focus reads as the origin even though the farmer stands at (-2, 0, 1), so
    // it can't be used to find him.
    EXPECT_EQ(manager->GetCurrentFocusPosition(), engine::Vector3::zero);
}

}  // namespace
}  // namespace tolvan::testing
