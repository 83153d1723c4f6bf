// The panning camera: a drag moves the view with the finger, momentum glides on after the
// release and decays to rest, and soft limits keep the focus near the farmer and inside the
// farm's walkable bounds, in both projections and at every zoom level.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "render/CameraRigFixture.h"
#include "render/PanningCameraBehaviour.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan::testing {
namespace {

// Drags the camera by a ground delta in every frame's update, as the camera controller does.
class Dragger : public engine::Component {
public:
    void Update() override {
        if (dragging && manager != nullptr) manager->PanCamera(delta);
    }
    CameraBehaviourManager* manager = nullptr;
    engine::Vector2 delta;
    bool dragging = false;
};

class PanningCameraBehaviourTest : public CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        Game::NavMeshHelper().reset();
        MakeRig();
        dragger = engine::GameObject::Create("Finger")->AddComponent<Dragger>();
        dragger->manager = manager;
        player.RunFrames(1, kFrame);
        manager->FocusOnPosition(engine::Vector3::zero);
    }
    void TearDown() override {
        Game::NavMeshHelper().reset();
        CameraRigTest::TearDown();
    }

    PanningCameraBehaviour& Panning() { return *dynamic_cast<PanningCameraBehaviour*>(manager->CurrentBehaviour()); }
    void Drag(engine::Vector2 delta, int frames) {
        dragger->delta = delta;
        dragger->dragging = true;
        player.RunFrames(frames, kFrame);
    }
    void Release() {
        dragger->dragging = false;
        manager->StopPanning();
    }
    // The focus' movement along x in one frame of drag.
    float OneFrameOfDrag(engine::Vector2 delta) {
        const float before = Focus().x;
        Drag(delta, 1);
        return Focus().x - before;
    }
    // A square farm of walkable ground, ±10 units around the origin.
    void FarmBounds() {
        auto helper = std::make_shared<NavMeshHelper>();
        NavMeshHelper::PerLayer<std::vector<Point>> hulls;
        hulls[0] = {Point(-10.0f, -10.0f), Point(10.0f, -10.0f), Point(10.0f, 10.0f), Point(-10.0f, 10.0f)};
        helper->ConvexHulls = hulls;
        Game::NavMeshHelper() = helper;
    }

    Dragger* dragger = nullptr;
};

TEST_F(PanningCameraBehaviourTest, TheFocusFollowsTheFingerAndGlidesOnAfterTheReleaseUntilItComesToRest) {
    // The finger moves the ground 0.1 units a frame to -x: the camera goes +x at 6 units/s.
    Drag(engine::Vector2(-0.1f, 0.0f), 10);
    EXPECT_TRUE(manager->IsPanning());
    EXPECT_NEAR(Focus().x, 1.0f, 1e-3f);
    // The frame's deceleration already took its share: 6 × (1 − 2 / 60).
    EXPECT_NEAR(Panning().Velocity().x, 5.8f, 1e-3f);

    Release();
    EXPECT_FALSE(manager->IsPanning());
    float speed = Panning().Velocity().x;
    float focus = Focus().x;
    for (int frame = 0; frame < 5; ++frame) {
        player.RunFrames(1, kFrame);
        SCOPED_TRACE(frame);
        EXPECT_GT(Focus().x, focus) << "momentum carries the camera on";
        // Each frame the speed loses the deceleration factor (2) times the frame time.
        EXPECT_NEAR(Panning().Velocity().x, speed * (1.0f - 2.0f * static_cast<float>(kFrame)), 1e-3f);
        speed = Panning().Velocity().x;
        focus = Focus().x;
    }
    player.RunFor(8.0, kFrame);
    EXPECT_LT(Panning().Velocity().magnitude(), 1e-3f);
    const float rest = Focus().x;
    // The glide covers about speed / factor = 2.9 units beyond the release point.
    EXPECT_NEAR(rest, 1.0f + 5.8f / 2.0f, 0.2f);
    player.RunFrames(10, kFrame);
    EXPECT_NEAR(Focus().x, rest, 1e-3f) << "at rest";
}

TEST_F(PanningCameraBehaviourTest, AFlingKeepsAtMostTheLargestMomentum) {
    Drag(engine::Vector2(-0.5f, 0.0f), 2);  // 30 units/s
    Release();
    player.RunFrames(1, kFrame);
    EXPECT_NEAR(Panning().Velocity().magnitude(), 17.0f * (1.0f - 2.0f * static_cast<float>(kFrame)), 1e-2f);
}

TEST_F(PanningCameraBehaviourTest, AFingerThatRestsBeforeItLiftsLeavesNoMomentum) {
    Drag(engine::Vector2(-0.1f, 0.0f), 5);
    // The finger stays down but stops moving for more than 0.1 s before it lifts.
    dragger->dragging = false;
    player.RunFor(0.15, kFrame);
    EXPECT_EQ(Panning().Velocity().magnitude(), 0.0f);
    Release();
    const float at = Focus().x;
    player.RunFrames(10, kFrame);
    EXPECT_NEAR(Focus().x, at, 1e-4f);
}

TEST_F(PanningCameraBehaviourTest, AFrameWithoutTimeLeavesTheSpeedFinite) {
    Drag(engine::Vector2(-0.1f, 0.0f), 3);
    player.RunFrames(1, 0.0);
    const float before = Panning().Velocity().x;
    manager->PanCamera(engine::Vector2(-0.1f, 0.0f));
    EXPECT_TRUE(std::isfinite(Panning().Velocity().x));
    EXPECT_EQ(Panning().Velocity().x, before) << "no time, no new speed";
}

TEST_F(PanningCameraBehaviourTest, FocusOnPositionJumpsAndTheMomentumDriftsOn) {
    Drag(engine::Vector2(-0.1f, 0.0f), 10);
    Release();
    manager->FocusOnPosition(engine::Vector3(-3.0f, 0.0f, 2.0f));
    EXPECT_NEAR(Focus().x, -3.0f, 1e-3f);
    EXPECT_NEAR(Focus().z, 2.0f, 1e-3f);
    player.RunFrames(1, kFrame);
    EXPECT_GT(Focus().x, -3.0f);
}

struct LimitCase {
    const char* name;
    CameraProjectionMode projection;
    float zoom;
};

class PanningLimitsTest : public PanningCameraBehaviourTest, public ::testing::WithParamInterface<LimitCase> {
protected:
    void SetUp() override {
        PanningCameraBehaviourTest::SetUp();
        manager->SetProjectionMode(GetParam().projection);
        manager->ChangeZoomAndRotation(GetParam().zoom - manager->GetCurrentZoomLevel(), 0.0f);
        player.RunFrames(1, kFrame);
    }
    void PlaceFocus(float x) {
        manager->FocusOnPosition(engine::Vector3(x, 0.0f, 0.0f));
        ASSERT_NEAR(Focus().x, x, 1e-3f);
    }
};

TEST_P(PanningLimitsTest, DragsAreDampedBeyondTheInnerLimitAroundTheFarmerAndStopAtTheOuterOne) {
    const engine::Vector2 away(-0.05f, 0.0f);
    const engine::Vector2 back(0.05f, 0.0f);
    struct Case {
        float focusX;
        engine::Vector2 delta;
        float moved;
    } cases[] = {
        {2.0f, away, 0.05f},   // inside: one to one
        {6.0f, away, 0.025f},  // halfway between 5 and 7: half speed
        {6.0f, back, -0.025f},
        {7.5f, away, 0.0f},    // beyond the outer limit no drag moves it, in any direction
        {7.5f, back, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focusX);
        PlaceFocus(c.focusX);
        EXPECT_NEAR(OneFrameOfDrag(c.delta), c.moved, 2e-3f);
        Release();
        player.RunFor(3.0, kFrame);
    }
}

TEST_P(PanningLimitsTest, AfterTheReleaseTheSpringPullsTheFocusBackToTheFarmer) {
    Drag(engine::Vector2::zero, 1);
    Release();
    PlaceFocus(7.0f);
    player.RunFrames(1, kFrame);
    // 2 × (7 − 5) = 4 units/s towards the farmer.
    EXPECT_NEAR(Panning().Velocity().x, -4.0f, 0.1f);
    player.RunFor(10.0, kFrame);
    EXPECT_LE(Focus().x, 5.05f);
}

TEST_P(PanningLimitsTest, TheFarmBoundsHoldOutwardDragsAndPullTheFocusBackInside) {
    FarmBounds();
    farmer.position = engine::Vector3(9.0f, 0.0f, 0.0f);
    // 3 units outside the farm (1 beyond the inner border limit of 2): outward drags half.
    PlaceFocus(13.0f);
    EXPECT_NEAR(OneFrameOfDrag(engine::Vector2(-0.05f, 0.0f)), 0.025f, 2e-3f);
    PlaceFocus(13.0f);
    EXPECT_NEAR(OneFrameOfDrag(engine::Vector2(0.05f, 0.0f)), -0.05f, 2e-3f) << "inward drags are not damped";
    // 4 or more outside, no outward drag moves it.
    PlaceFocus(14.5f);
    EXPECT_NEAR(OneFrameOfDrag(engine::Vector2(-0.05f, 0.0f)), 0.0f, 2e-3f);
    Release();
    player.RunFor(10.0, kFrame);
    EXPECT_LE(Focus().x, 12.05f) << "the spring brings the focus back within the inner border limit";
}

INSTANTIATE_TEST_SUITE_P(
    EveryZoom, PanningLimitsTest,
    ::testing::Values(LimitCase{"PerspectiveZoomedOut", CameraProjectionMode::Perspective, 0.0f},
                      LimitCase{"PerspectiveHalfway", CameraProjectionMode::Perspective, 0.5f},
                      LimitCase{"PerspectiveZoomedIn", CameraProjectionMode::Perspective, 1.0f},
                      LimitCase{"OrthographicZoomedOut", CameraProjectionMode::Orthographic, 0.0f},
                      LimitCase{"OrthographicHalfway", CameraProjectionMode::Orthographic, 0.5f},
                      LimitCase{"OrthographicZoomedIn", CameraProjectionMode::Orthographic, 1.0f}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvan::testing
