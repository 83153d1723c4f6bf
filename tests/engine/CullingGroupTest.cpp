// Culling groups: spheres against a camera's view volume, once per frame, with change events.

#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CullingGroup.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

// One camera and one group watching it. Events are recorded as a sign and a sphere index: "+0"
// means sphere 0 came into view, "-3" that sphere 3 left it, and "=" neither.
class CullingGroupTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        GameObject* object = GameObject::Create("Eye");
        camera = object->AddComponent<Camera>();
        group = std::make_unique<CullingGroup>();
        group->SetTargetCamera(camera);
        group->onStateChanged = [this](const CullingGroupEvent& e) {
            events.push_back((e.hasBecomeVisible() ? "+" : e.hasBecomeInvisible() ? "-" : "=") + std::to_string(e.index));
        };
    }
    void TearDown() override {
        // The group goes first, while the engine and the camera it watches still exist.
        group.reset();
        EngineTest::TearDown();
    }
    void Turn(float yaw) { camera->transform()->SetRotation(Quaternion::Euler(0, yaw, 0)); }
    // Swapping leaves `events` empty, so each call returns only what happened since the previous
    // one.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }
    Camera* camera = nullptr;
    std::unique_ptr<CullingGroup> group;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(CullingGroupTest, ReportsSpheresLeavingAndEnteringAsTheCameraTurns) {
    // Ahead, behind, far to the right (+X), and one that stays inside the view's edge.
    std::vector<BoundingSphere> spheres = {{{0, 0, 10}, 1}, {{0, 0, -10}, 1}, {{20, 0, 10}, 1}, {{0, 0, 500}, 1}};
    group->SetBoundingSpheres(spheres);
    Step();
    EXPECT_EQ(Take(), (Events{"+0", "+3"})) << "everything starts invisible";
    EXPECT_TRUE(group->IsVisible(0));
    EXPECT_FALSE(group->IsVisible(1));
    Step();
    EXPECT_TRUE(Take().empty()) << "no change, no event";

    // Sphere 2 at (20, 0, 10) was about 63 degrees off the +Z axis and is now about 27 degrees off
    // +X, which brings it into view.
    Turn(90);  // looking along +X
    Step();
    EXPECT_EQ(Take(), (Events{"-0", "+2", "-3"}));
    Turn(180);  // along -Z
    Step();
    EXPECT_EQ(Take(), (Events{"+1", "-2"}));
    int found[4] = {};
    EXPECT_EQ(group->QueryIndices(true, found), 1);
    EXPECT_EQ(found[0], 1);
    // Spheres 0, 2 and 3 are out of view. With a start index of 2, the next call skips sphere 0
    // and finds 2 and 3.
    EXPECT_EQ(group->QueryIndices(false, found), 3);
    EXPECT_EQ(group->QueryIndices(false, found, 2), 2);
    EXPECT_EQ(found[0], 2);

    // The spheres are the caller's: moving one is writing its entry.
    spheres[0].position = Vector3(0, 0, -30);
    Step();
    EXPECT_EQ(Take(), (Events{"+0"}));
    // A sphere that reaches into the view from outside counts as seen.
    spheres[2] = {{0, 0, 12}, 13.0f};
    Step();
    EXPECT_EQ(Take(), (Events{"+2"}));
}

TEST_F(CullingGroupTest, EraseSwapBackCountsAndDispose) {
    std::vector<BoundingSphere> spheres = {{{0, 0, 10}, 1}, {{0, 0, -10}, 1}, {{1, 0, 10}, 1}};
    group->SetBoundingSpheres(spheres);
    Step();
    Take();
    // Visibility is stored per slot and has to move along with the sphere; otherwise the next Step
    // would report a change that never happened.
    group->EraseSwapBack(0);  // the last sphere (visible) moves into slot 0
    EXPECT_EQ(group->boundingSphereCount(), 2);
    EXPECT_TRUE(group->IsVisible(0));
    EXPECT_FALSE(group->IsVisible(2)) << "outside the count";
    Step();
    EXPECT_TRUE(Take().empty()) << "the moved state came along";
    group->SetBoundingSphereCount(1);
    Step();
    EXPECT_TRUE(Take().empty());
    {
        tolvan::testing::LogCapture log;
        // The array has three entries, so a count of 7 is logged once and cut to 3.
        group->SetBoundingSphereCount(7);
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
        EXPECT_EQ(group->boundingSphereCount(), 3);
    }
    // Compared with the count before Dispose, so other groups alive at the time do not matter.
    const std::size_t live = CullingGroup::liveCount();
    group->Dispose();
    EXPECT_TRUE(group->disposed());
    EXPECT_EQ(CullingGroup::liveCount(), live - 1);
    // Straight ahead of the camera: a group still being evaluated would report "+1" here.
    spheres[1].position = Vector3(0, 0, 5);
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(group->IsVisible(0));
}

TEST_F(CullingGroupTest, NothingIsEvaluatedWithoutALiveCamera) {
    std::vector<BoundingSphere> spheres = {{{0, 0, 10}, 1}};
    group->SetBoundingSpheres(spheres);
    // Destroying the object takes its camera along. The group then gives null as its target and
    // skips evaluation, although sphere 0 would be in view.
    Object::DestroyImmediate(camera->gameObject());
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(group->targetCamera(), nullptr);
}

}  // namespace
}  // namespace tolvan::engine::testing
