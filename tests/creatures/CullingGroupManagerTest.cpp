// The culling manager: growing and shrinking its arrays, keeping the moving indices right
// when entries are removed, and forwarding the camera's visibility changes.

#include "creatures/culling/CullingGroupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "creatures/culling/CullingGroupCallbackReceiver.h"
#include "engine/EngineTestSupport.h"
#include "engine/camera/Camera.h"
#include "support/LogCapture.h"
#include "world/navigation/RadiusOverride.h"

namespace tolvan {
namespace {

// Puts the camera at z = -10 for each test. The visibility test relies on this: the origin lies in
// view, while z = -30 and z = -40 do not.
class CullingGroupManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition({0, 0, -10});
    }
    void TearDown() override {
        // Receivers go first, then the manager, and the camera that the manager was created with
        // goes last.
        for (engine::GameObject* object : objects) engine::Object::DestroyImmediate(object);
        // Null when a test made no manager or let it destroy itself; such a test must reset the
        // pointer.
        if (manager != nullptr) engine::Object::DestroyImmediate(manager->gameObject());
        engine::Object::DestroyImmediate(camera->gameObject());
        EngineTest::TearDown();
    }
    // The radius comes from a RadiusOverride put on the object before the receiver, so the manager
    // has a known size to work with instead of one that depends on a renderer.
    CullingGroupCallbackReceiver* Receiver(const engine::Vector3& at, float radius = 0.5f) {
        engine::GameObject* object = engine::GameObject::Create("Critter " + std::to_string(objects.size()));
        object->transform()->SetPosition(at);
        object->AddComponent<RadiusOverride>()->Radius = radius;
        objects.push_back(object);
        return object->AddComponent<CullingGroupCallbackReceiver>();
    }

    engine::Camera* camera = nullptr;
    CullingGroupManager* manager = nullptr;
    std::vector<engine::GameObject*> objects;
};

TEST_F(CullingGroupManagerTest, GrowsByItsStepWhenFullAndShrinksWhenMoreThanTwoStepsAreFree) {
    testing::LogCapture log;
    // Starts with room for 200 entries and a step of 100.
    manager = CullingGroupManager::CreateInstance("Creatures", camera, 200, 100);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "CullingGroupManager(Creatures) created."));
    std::vector<CullingGroupCallbackReceiver*> receivers;
    for (int i = 0; i < 200; ++i) {
        receivers.push_back(Receiver({0, 0, 0}));
        manager->Register(*receivers.back(), false);
    }
    EXPECT_EQ(manager->Capacity(), 200);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "size increased"));
    // Entry 201 no longer fits, so the arrays grow by one step, 200 + 100 = 300, with exactly one
    // warning.
    receivers.push_back(Receiver({0, 0, 0}));
    manager->Register(*receivers.back(), false);
    EXPECT_EQ(manager->Capacity(), 300);
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              std::vector<std::string>{
                  "Performance warning: CullingGroupManager arrays size increased to 300. This shouldn't happen too "
                  "often."});

    // Stops at 100 entries. Then 300 - 100 = 200 places are free, which is exactly two steps and
    // not more, so the capacity must hold.
    while (manager->BoundingSphereCount() > 100) {
        manager->Unregister(*receivers.back());
        receivers.pop_back();
    }
    EXPECT_EQ(manager->Capacity(), 300);
    // With 99 entries 201 places are free, one over the limit. The new capacity is the count plus
    // one step, 99 + 100 = 199, not a return to the initial 200.
    manager->Unregister(*receivers.back());
    EXPECT_EQ(manager->BoundingSphereCount(), 99);
    EXPECT_EQ(manager->Capacity(), 199);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "arrays were shrunk to 199"));
}

// The entries start as a = 0, b = 1, c = 2, with 0 and 2 moving. Removing a fills its gap with the
// last entry, so c takes slot 0 and the moving list must become {0}. A leftover 2 would point past
// the end.
TEST_F(CullingGroupManagerTest, RemovingAMiddleEntryTracksTheMovedLastEntryUnderItsNewIndex) {
    manager = CullingGroupManager::CreateInstance("Creatures", camera, 10, 10);
    auto* a = Receiver({0, 0, 0});
    auto* b = Receiver({1, 0, 0});
    auto* c = Receiver({2, 0, 0});
    manager->Register(*a, true);
    manager->Register(*b, false);
    manager->Register(*c, true);
    manager->Unregister(*a);
    EXPECT_EQ(manager->BoundingSphereCount(), 2);
    EXPECT_EQ(manager->MovingTargetIndices(), std::vector<int>{0});
    EXPECT_EQ(manager->TargetAt(0).Transform.Get(), c->transform());

    // Only c is moved. Slot 0 has to follow it to 5, while slot 1 must keep b's position of 1; a
    // stale index would update the wrong sphere or none.
    c->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(manager->SphereAt(0).position.x, 5.0f);
    EXPECT_FLOAT_EQ(manager->SphereAt(1).position.x, 1.0f);
}

TEST_F(CullingGroupManagerTest, ASmallRadiusWarnsAndIsRegisteredAnyway) {
    testing::LogCapture log;
    manager = CullingGroupManager::CreateInstance("Creatures", camera, 10, 10);
    // The warning is only a hint: the count of 1 below shows that the entry is kept.
    auto* tiny = Receiver({0, 0, 0}, 0.01f);
    manager->Register(*tiny, false);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "a rendering radius of only 0.01 was determined"));
    EXPECT_EQ(manager->BoundingSphereCount(), 1);
}

TEST_F(CullingGroupManagerTest, ForwardsVisibilityChangesToTheReceivers) {
    manager = CullingGroupManager::CreateInstance("Creatures", camera, 10, 10);
    auto* seen = Receiver({0, 0, 0});
    auto* behind = Receiver({0, 0, -30});
    std::vector<std::string> calls;
    seen->OnObjectGetsVisibleCallback = [&] { calls.push_back("seen visible"); };
    seen->OnObjectGetsInvisibleCallback = [&] { calls.push_back("seen invisible"); };
    behind->OnObjectGetsVisibleCallback = [&] { calls.push_back("behind visible"); };
    // Registered as moving, so that the later change of position reaches the sphere.
    manager->Register(*seen, true);
    manager->Register(*behind, true);
    Step();
    // The behind receiver would add its own entry if it were reported visible, so comparing the
    // whole list also proves its silence.
    EXPECT_EQ(calls, std::vector<std::string>{"seen visible"});
    // Moves the target behind the camera. Two frames run before the check, and the list must hold
    // a single invisible call, not one for each frame.
    seen->transform()->SetPosition({0, 0, -40});
    Step();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"seen visible", "seen invisible"}));
}

TEST_F(CullingGroupManagerTest, DestroysItselfOnTheNextSceneChange) {
    manager = CullingGroupManager::CreateInstance("Creatures", camera, 10, 10);
    // The handle can tell that the object is gone, which the raw pointer cannot.
    engine::Handle<CullingGroupManager> handle(manager);
    Game::EventBus().Post<TolvanEvent::OnSceneChange>();
    // The destruction is checked only after a frame has run, not right after the post.
    Step();
    EXPECT_FALSE(handle);
    // Keeps TearDown from reaching through a pointer to the destroyed manager.
    manager = nullptr;
}

}  // namespace
}  // namespace tolvan
