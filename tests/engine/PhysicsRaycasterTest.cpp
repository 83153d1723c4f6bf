// The event system's physics raycaster: the colliders under the pointer through its camera,
// nearest first, on the layers it and the camera take.

#include "engine/ui/PhysicsRaycaster.h"

#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PointerEventData.h"

namespace tolvan::engine::testing {
namespace {

// The eye sits at z -10 and looks along +Z, with two boxes on the line through the middle of its
// view. Near stands at z 0 on layer 0 and Far at z 5 on layer 3, so distance or layer alone can
// tell them apart.
class PhysicsRaycasterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* eye = GameObject::Create("Eye");
        eye->transform()->SetPosition(Vector3(0, 0, -10));
        camera = eye->AddComponent<Camera>();
        raycaster = eye->AddComponent<PhysicsRaycaster>();
        Box("Near", 0.0f, 0);
        Box("Far", 5.0f, 3);
        // Half the camera's pixel size keeps the pointer on the view's centre whatever the
        // resolution of the test display.
        centre.position = Vector2(camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f);
    }
    static void Box(const char* name, float z, int layer) {
        GameObject* box = GameObject::Create(name);
        box->transform()->SetPosition(Vector3(0, 0, z));
        box->SetLayer(layer);
        box->AddComponent<BoxCollider>();
    }
    // Returns the names in the raycaster's own order, unsorted, so comparing lists also checks
    // nearest first.
    std::vector<std::string> Hits() {
        std::vector<RaycastResult> results;
        raycaster->Raycast(centre, results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results) {
            EXPECT_EQ(r.module, raycaster);
            names.push_back(r.gameObject->name());
        }
        return names;
    }

    Camera* camera = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
    PointerEventData centre;
};

TEST_F(PhysicsRaycasterTest, FindsTheCollidersUnderThePointerNearestFirst) {
    EXPECT_EQ(Hits(), (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(raycaster->eventCamera(), camera);

    std::vector<RaycastResult> results;
    raycaster->Raycast(centre, results);
    // The reads of results[0] below need this to stop the test when nothing was hit.
    ASSERT_EQ(results.size(), 2u);
    // Screen rays start on the near plane.
    EXPECT_NEAR(results[0].distance, 9.5f - camera->nearClipPlane(), 1e-4f);
    // The ray meets Near's front face at z -0.5, whose normal points back towards the eye.
    EXPECT_EQ(results[0].worldNormal, Vector3(0, 0, -1));
}

TEST_F(PhysicsRaycasterTest, LayersIntersectionsDistanceAndThePointerLimitTheHits) {
    // Clears bit 3 alone, which drops Far and keeps Near on layer 0.
    raycaster->eventMask = ~(1 << 3);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"Near"}));
    raycaster->eventMask = -1;
    // The raycaster takes every layer again here, so the camera's mask alone removes Near.
    camera->cullingMask = 1 << 3;
    EXPECT_EQ(Hits(), (std::vector<std::string>{"Far"}));
    camera->cullingMask = -1;
    raycaster->maxRayIntersections = 1;
    EXPECT_EQ(Hits(), (std::vector<std::string>{"Near"}));
    raycaster->maxRayIntersections = 0;
    // Near's front face is about 9.5 from the eye, so a ray of length 5 ends before it reaches
    // either box.
    raycaster->maxDistance = 5.0f;
    EXPECT_TRUE(Hits().empty());
    raycaster->maxDistance = Mathf::Infinity;
    // The distance is unlimited again, so only the position, left of and below the view, can empty
    // the list.
    centre.position = Vector2(-5, -5);
    EXPECT_TRUE(Hits().empty()) << "a pointer outside the camera's view";
}

}  // namespace
}  // namespace tolvan::engine::testing
