// The main camera's raycaster for the event system: at most ten colliders under the finger,
// and the order of what lies under it.

#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "engine/ui/PointerEventData.h"
#include "render/TVRaycaster.h"

namespace tolvan {
namespace {

// A raycaster of a camera with its own depth.
TVRaycaster* RaycasterWithDepth(float depth) {
    // The depth set here is what the ordering test compares: 2 for the front camera and 0 for the
    // back one. The raycaster goes on the camera's own object, so a result's module leads back to
    // that depth.
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->AddComponent<engine::Camera>()->depth = depth;
    return object->AddComponent<TVRaycaster>();
}

// Whatever is not passed keeps the default of RaycastResult, so two results of one module differ
// just in what a case sets, and with index left at 0 they can tie completely.
engine::RaycastResult Result(engine::BaseRaycaster* module, float distance, float index = 0.0f) {
    engine::RaycastResult result;
    result.module = module;
    result.distance = distance;
    result.index = index;
    return result;
}

// The comparer answers -1 when the left result comes first, 1 when the right one does and 0 for a
// tie. EXPECT_EQ wants these exact values, so a comparer that returned some other negative number
// would fail.
TEST(TVRaycasterTest, ResultsAreOrderedByCameraThenSortingThenNearness) {
    engine::Player player;
    TVRaycaster* front = RaycasterWithDepth(2.0f);
    TVRaycaster* back = RaycasterWithDepth(0.0f);
    struct Case {
        const char* name;
        engine::RaycastResult lhs;
        engine::RaycastResult rhs;
        int expected;
    };
    // These three results lie at distance 5 and meet a rival at distance 1. Judged by nearness
    // they would lose, so their winning shows that sorting layer, sorting order and depth are
    // compared before distance.
    engine::RaycastResult higherLayer = Result(back, 5.0f);
    higherLayer.sortingLayer = 3;
    engine::RaycastResult higherOrder = Result(back, 5.0f);
    higherOrder.sortingOrder = 2;
    engine::RaycastResult deeper = Result(back, 5.0f);
    deeper.depth = 4;
    const Case cases[] = {
        {"the camera drawn last first, however far", Result(front, 50.0f), Result(back, 1.0f), -1},
        {"the camera drawn first last", Result(back, 1.0f), Result(front, 50.0f), 1},
        {"the larger sorting layer first", higherLayer, Result(back, 1.0f), -1},
        {"the higher sorting order first", Result(back, 1.0f), higherOrder, 1},
        {"the greater depth first", deeper, Result(back, 1.0f), -1},
        {"the nearer first", Result(back, 1.0f), Result(back, 2.0f), -1},
        {"at the same distance the one found first", Result(back, 1.0f, 3.0f), Result(back, 1.0f, 1.0f), 1},
        {"the same result", Result(back, 1.0f), Result(back, 1.0f), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TVRaycaster::TVRaycastComparer(c.lhs, c.rhs), c.expected);
    }
}

// The list starts with two entries and ten hits may be added, so 2 + 10 = 12 results are expected
// although twelve walls stand in the way.
TEST(TVRaycasterTest, AtMostTenCollidersUnderTheFingerCount) {
    engine::Player player;
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -20.0f));
    auto* raycaster = cameraObject->AddComponent<TVRaycaster>();
    // Twelve thin walls in a row in front of the camera.
    for (int i = 0; i < 12; ++i) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, static_cast<float>(i)));
        // With a thickness of 0.1 and a spacing of 1 the walls never touch, and being 4 wide and
        // centred on the axis each one lies under the middle of the screen.
        wall->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(4.0f, 4.0f, 0.1f));
    }
    engine::PointerEventData pointer;
    pointer.position = engine::Vector2(static_cast<float>(camera->pixelWidth()) / 2.0f,
                                       static_cast<float>(camera->pixelHeight()) / 2.0f);
    std::vector<engine::RaycastResult> results(2);
    raycaster->Raycast(pointer, results);
    ASSERT_EQ(results.size(), 12u);
    // The loop starts at 2 because the first two entries are the blank ones passed in, which have
    // no module to check.
    for (std::size_t i = 2; i < results.size(); ++i) {
        EXPECT_EQ(results[i].module, raycaster);
        // The index continues the list it was given.
        EXPECT_EQ(results[i].index, static_cast<float>(i));
        EXPECT_EQ(results[i].screenPosition, pointer.position);
    }
}

}  // namespace
}  // namespace tolvan
