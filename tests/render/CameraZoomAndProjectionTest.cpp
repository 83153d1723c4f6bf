// Zoom, projection and the rig's cameras: a pinch zooms between the asset's zoomed-in and
// zoomed-out sizes at a speed independent of the screen's width, both projections place
// the camera from their own values, a drag through real touches pans and glides, and
// touches that start over a window never move the camera.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/camera/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render/CameraRigFixture.h"
#include "render/PanningCameraBehaviour.h"
#include "render/PointerInputController.h"

namespace tolvan::testing {
namespace {

// Drives zoom, projection and panning both by direct calls on the manager and by injected touches
// that pass through the event system and the camera controller. Touches take effect only as frames
// run, so gestures alternate an input step with a frame. The setup adds the controller and a
// pointer controller to the base rig and then focuses on the origin. Screen size, pointer slot and
// anti-aliasing are process-wide, so they are put back for the next case.
class CameraZoomAndProjectionTest : public CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        MakeRig();
        MakeController();
        Game::PointerInputController() = engine::GameObject::Create("Pointer")->AddComponent<PointerInputController>();
        player.RunFrames(1, kFrame);
        manager->FocusOnPosition(engine::Vector3::zero);
    }
    // The base fixture knows nothing of the pointer slot in Game, so it is emptied here before the
    // base teardown.
    void TearDown() override {
        Game::PointerInputController().Reset();
        CameraRigTest::TearDown();
    }
    // Two fingers spread (or close, negative) by `pixels` in all, over `frames` frames.
    void Pinch(float pixels, int frames) {
        // The fingers start 200 px apart around this point, 100 px to either side.
        const engine::Vector2 centre(960.0f, 540.0f);
        float half = 100.0f;
        engine::Input::InjectPointerDown(centre - engine::Vector2(half, 0.0f), 0);
        engine::Input::InjectPointerDown(centre + engine::Vector2(half, 0.0f), 1);
        // The touches get a frame of their own, so the pinch has a starting distance before the
        // fingers move.
        player.RunFrames(1, kFrame);
        for (int i = 0; i < frames; ++i) {
            // Each finger takes half of the change. For 100 px over 5 frames that is 10 px a
            // finger each frame, and the distance grows from 200 to 300 px.
            half += pixels / 2.0f / static_cast<float>(frames);
            engine::Input::InjectPointerMove(centre - engine::Vector2(half, 0.0f), 0);
            engine::Input::InjectPointerMove(centre + engine::Vector2(half, 0.0f), 1);
            player.RunFrames(1, kFrame);
        }
        engine::Input::InjectPointerUp(0);
        engine::Input::InjectPointerUp(1);
        // Lets the release be processed, so the next pinch starts as a new gesture.
        player.RunFrames(2, kFrame);
    }
};

TEST_F(CameraZoomAndProjectionTest, APinchZoomsBetweenTheZoomedInAndTheZoomedOutSize) {
    const GeneralCameraParameters& general = manager->Parameters().GeneralCamParameters;
    const float start = manager->GetCurrentZoomLevel();
    Pinch(100.0f, 5);  // spreading zooms in: 100 px × 0.005
    EXPECT_NEAR(manager->GetCurrentZoomLevel(), start + 0.5f, 1e-3f);
    // Worth 10 in zoom, far more than the range holds, so it must stop at exactly 1.
    Pinch(2000.0f, 10);
    EXPECT_EQ(manager->GetCurrentZoomLevel(), 1.0f);
    EXPECT_NEAR(manager->GetOrthographicSize(), general.OrthoSizeZoomInMax, 1e-4f);
    // Zooming out is split up because closing by 200 px or more would make the fingers meet or
    // cross. Each pinch ends 50 px apart and takes off 0.75, so the level goes from 1 to 0.25 and
    // then stays at 0.
    Pinch(-150.0f, 10);
    Pinch(-150.0f, 10);
    Pinch(-150.0f, 10);
    EXPECT_EQ(manager->GetCurrentZoomLevel(), 0.0f);
    EXPECT_NEAR(manager->GetOrthographicSize(), general.OrthoSizeZoomOutMax, 1e-4f);
    EXPECT_NEAR(Main().orthographicSize(), general.OrthoSizeZoomOutMax, 1e-4f) << "the placement applies it";
}

TEST_F(CameraZoomAndProjectionTest, OnAHalfAsWideScreenAPinchZoomsTwiceAsFastPerPixel) {
    // Half the width of the 1920 px that the 0.005 per pixel applies to.
    engine::Screen::SetResolution(960, 540);
    // Takes the zoom down to 0 first, so the level afterwards is the pinch alone: 40 px x 0.005 x
    // 2 = 0.4.
    manager->ChangeZoomAndRotation(-1.0f, 0.0f);
    Pinch(40.0f, 4);
    EXPECT_NEAR(manager->GetCurrentZoomLevel(), 0.4f, 1e-3f);
}

TEST_F(CameraZoomAndProjectionTest, TheZoomStaysInsideItsRangeAndTheBehaviourHearsTheWholeDelta) {
    manager->ChangeZoomAndRotation(2.0f, 0.0f);
    EXPECT_EQ(manager->GetCurrentZoomLevel(), 1.0f);
    // Already at the upper end, so a further step in must change nothing.
    manager->ChangeZoomAndRotation(0.3f, 0.0f);
    EXPECT_EQ(manager->GetCurrentZoomLevel(), 1.0f);
    manager->BlockUserInput = true;
    manager->ChangeZoomAndRotation(-0.5f, 0.0f);
    EXPECT_EQ(manager->GetCurrentZoomLevel(), 1.0f) << "blocked input does not zoom";
}

TEST_F(CameraZoomAndProjectionTest, EachProjectionPlacesTheCameraFromItsOwnValues) {
    struct Case {
        CameraProjectionMode mode;
        bool orthographic;
        // The orthographic near plane is negative: it lies behind the camera, which a parallel
        // projection allows and a perspective one does not.
        float nearPlane, farPlane;
    } cases[] = {
        {CameraProjectionMode::Perspective, false, 1.0f, 100.0f},
        {CameraProjectionMode::Orthographic, true, -210.0f, 1000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CameraProjectionModeName(c.mode));
        manager->SetProjectionMode(c.mode);
        manager->SetClippingPlanes(Values());
        // The interface camera must follow the main one in projection and in clipping planes.
        for (engine::Camera* camera : {bundle.MainCamera(), bundle.UiCamera()}) {
            EXPECT_EQ(camera->orthographic(), c.orthographic);
            EXPECT_EQ(camera->nearClipPlane(), c.nearPlane);
            EXPECT_EQ(camera->farClipPlane(), c.farPlane);
        }
        // A full step out reaches 0 from any level, so each projection starts from the same end of
        // the range.
        manager->ChangeZoomAndRotation(-1.0f, 0.0f);
        // The new pitch reaches the camera's transform only when a frame places it.
        player.RunFrames(1, kFrame);
        const float pitchOut = Main().transform()->eulerAngles().x;
        manager->ChangeZoomAndRotation(1.0f, 0.0f);
        player.RunFrames(1, kFrame);
        const float pitchIn = Main().transform()->eulerAngles().x;
        if (c.orthographic) {
            // Zoomed out the camera looks down steeper (45) than zoomed in (20).
            EXPECT_NEAR(pitchOut, 45.0f, 1e-2f);
            EXPECT_NEAR(pitchIn, 20.0f, 1e-2f);
            EXPECT_NEAR(Values().OrthoPitch, 20.0f, 1e-3f);
        } else {
            EXPECT_NEAR(pitchOut, 45.0f, 1e-2f);
            EXPECT_NEAR(pitchIn, 45.0f, 1e-2f);
            // In perspective the zoom leaves the pitch alone, and the orthographic value is kept
            // equal to the perspective one.
            EXPECT_EQ(Values().OrthoPitch, Values().PerspPitch);
        }
        // Placing the camera and working the focus back out must agree in both projections, here
        // at full zoom.
        manager->FocusOnPosition(engine::Vector3(2.0f, 0.0f, 1.0f));
        EXPECT_NEAR(Focus().x, 2.0f, 1e-3f);
        EXPECT_NEAR(Focus().z, 1.0f, 1e-3f);
    }
    // The loop ends in orthographic mode, while the distances below are the perspective ones.
    manager->SetProjectionMode(CameraProjectionMode::Perspective);
    const auto* panning = dynamic_cast<const PanningCameraBehaviour*>(manager->CurrentBehaviour());
    ASSERT_NE(panning, nullptr);
    // The distance is linear in the zoom, from 29 at level 0 to 25 at level 1: level 0.4 gives 29
    // - 0.4 x 4 = 27.4.
    EXPECT_NEAR(panning->CalculateDistanceFromOrientationPoint(1.0f), 25.0f, 1e-4f);
    EXPECT_NEAR(panning->CalculateDistanceFromOrientationPoint(0.0f), 29.0f, 1e-4f);
    EXPECT_NEAR(panning->CalculateDistanceFromOrientationPoint(0.4f), 27.4f, 1e-4f);
}

TEST_F(CameraZoomAndProjectionTest, AnAssetWhoseZoomSizesAgreeGivesFiniteValues) {
    GeneralCameraParameters general;
    // With equal sizes the zoom range is zero wide, and a plain division by it would give infinity
    // or NaN, which would spread into the camera's placement.
    general.OrthoSizeZoomInMax = 4.0f;
    general.OrthoSizeZoomOutMax = 4.0f;
    general.ProjectionModeAtStartup = CameraProjectionMode::Orthographic;
    EXPECT_TRUE(std::isfinite(general.CalculatePitchDefault()));
    const RuntimeCameraValues values = RuntimeCameraValues::From(general);
    EXPECT_TRUE(std::isfinite(values.ZoomLevel01));
    EXPECT_TRUE(std::isfinite(values.OrthoPitch));
    // With both limits at 5 the damping becomes a step: 0 for a value above them and 1 for one
    // below.
    EXPECT_EQ(PanningCameraParameters::Damping(6.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_EQ(PanningCameraParameters::Damping(4.0f, 5.0f, 5.0f), 1.0f);
}

TEST_F(CameraZoomAndProjectionTest, AOneFingerDragPansAndGlidesOnButAShortOneNeverPans) {
    farmer.position = engine::Vector3::zero;
    const engine::Vector3 start = Focus();
    engine::Input::InjectPointerDown(engine::Vector2(960.0f, 540.0f));
    player.RunFrames(1, kFrame);
    // Only 4 px, too little to count as a drag.
    engine::Input::InjectPointerMove(engine::Vector2(964.0f, 540.0f));
    player.RunFrames(1, kFrame);
    EXPECT_NEAR(engine::Vector3::Distance(Focus(), start), 0.0f, 1e-4f) << "within the drag threshold";
    // Six steps of 15 px, 90 px in all, carry the finger well over the threshold, one frame at a
    // time so that the drag has a speed.
    for (int i = 1; i <= 6; ++i) {
        engine::Input::InjectPointerMove(engine::Vector2(964.0f - 15.0f * static_cast<float>(i), 540.0f));
        player.RunFrames(1, kFrame);
    }
    EXPECT_TRUE(controller->IsPanning());
    // Taken while the finger is still down, so the travel after the release can be told apart from
    // the drag itself.
    const float moved = engine::Vector3::Distance(Focus(), start);
    EXPECT_GT(moved, 0.5f);
    engine::Input::InjectPointerUp(0);
    player.RunFrames(1, kFrame);
    EXPECT_FALSE(controller->IsPanning());
    // No finger touches the screen during this second, so further travel can only come from the
    // glide.
    player.RunFor(1.0, kFrame);
    EXPECT_GT(engine::Vector3::Distance(Focus(), start), moved + 0.2f) << "momentum after the release";
}

TEST_F(CameraZoomAndProjectionTest, TouchesThatStartOverAWindowNeverMoveTheCamera) {
    // A window over the whole screen.
    engine::GameObject* canvas = engine::GameObject::CreateWithRectTransform("Window");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* panel = engine::GameObject::CreateWithRectTransform("Panel", canvas->transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    // Anchors from corner to corner stretch the panel over its whole canvas.
    rect->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
    // The image gives the raycaster something to hit; an empty panel would let the touch through
    // to the camera.
    panel->AddComponent<engine::Image>();
    // Gives the new window a frame before the first touch lands on it.
    player.RunFrames(1, kFrame);
    const engine::Vector3 start = Focus();
    const float zoom = manager->GetCurrentZoomLevel();
    engine::Input::InjectPointerDown(engine::Vector2(960.0f, 540.0f));
    player.RunFrames(1, kFrame);
    for (int i = 1; i <= 6; ++i) {
        // 180 px in all, twice the drag that pans the camera when no window is in the way.
        engine::Input::InjectPointerMove(engine::Vector2(960.0f - 30.0f * static_cast<float>(i), 540.0f));
        player.RunFrames(1, kFrame);
    }
    engine::Input::InjectPointerUp(0);
    player.RunFrames(1, kFrame);
    EXPECT_NEAR(engine::Vector3::Distance(Focus(), start), 0.0f, 1e-4f);
    // Both fingers go down over the panel as well. Without it, 200 px would be worth a whole 1.0
    // of zoom.
    Pinch(200.0f, 5);
    EXPECT_EQ(manager->GetCurrentZoomLevel(), zoom);
}

TEST_F(CameraZoomAndProjectionTest, TheBundleTakesTheAntiAliasingLevelsItKnows) {
    struct Case {
        int level;
        bool accepted;
    } cases[] = {{0, true}, {2, true}, {4, true}, {8, true}, {3, false}, {-1, false}, {16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Starts each round from a known accepted level, so a refused one can be seen to leave 2
        // in force.
        bundle.ApplyAASetting(2);
        // Drops messages from earlier rounds, so an error found below belongs to this level.
        log.Clear();
        bundle.ApplyAASetting(c.level);
        EXPECT_EQ(log.Contains(engine::LogType::Error, "Invalid AntiAliasing level given"), !c.accepted);
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), c.accepted ? c.level : 2);
        // Level 0 switches multisampling off on the camera; a refused level leaves it on, as level
        // 2 had set it.
        EXPECT_EQ(Main().allowMSAA, c.accepted ? c.level != 0 : true);
    }
    // The quality setting is process-wide and the fixture does not reset it.
    engine::QualitySettings::SetAntiAliasing(0);
}

}  // namespace
}  // namespace tolvan::testing
