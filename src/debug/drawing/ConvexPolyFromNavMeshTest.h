#pragma once

// Tests the camera's focus point against the convex hull of one navigation-mesh layer each
// frame: a small cube marks the focus on the ground plane and, while it lies outside, a
// small sphere the hull's closest point; the hull and the gap are drawn as debug lines and
// an on-screen text tells the result and how long the test took.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ConvexPolyFromNavMeshTest : public engine::Component {
public:
    static void RegisterType();
    static constexpr float HullLineSeconds = 1000.0f;

    std::string inScreenTxt;
    engine::Handle<engine::GameObject> pointerCube;
    engine::Handle<engine::GameObject> closestPointSphere;
    int NavMeshLayerToTest = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The on-screen label.
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace tolvan
