#pragma once

// Draws a template object's sprites, meshes and collision shapes under a root matrix, for
// previews of objects that are not in the scene: each entry point visits the components of
// its kind on the object and its active descendants and draws them with the matrix
// root x the component's own local-to-world matrix. Overlay shapes are drawn in
// InvisibleColor, white with zero alpha.

#include "engine/math/Math.h"

namespace tolvan {

namespace engine {
class GameObject;
}

class PrefabRenderingUtility {
public:
    static constexpr engine::Color InvisibleColor{1.0f, 1.0f, 1.0f, 0.0f};

    static void DrawSpriteRenderer(const engine::GameObject& gameObject, const engine::Matrix4x4& rootMatrix);
    static void DrawSpriteRendererGizmos(const engine::GameObject& gameObject, const engine::Matrix4x4& rootMatrix);
    // Each renderer draws max(sub-meshes, materials) times, the counts' mismatch reported.
    static void DrawMeshRenderer(const engine::GameObject& gameObject, const engine::Matrix4x4& rootMatrix);
    static void DrawMeshRendererGizmos(const engine::GameObject& gameObject, const engine::Matrix4x4& rootMatrix);
    // Spheres and boxes; capsules draw nothing, and mesh colliders are reported as slow.
    static void DrawColliderGizmos(const engine::GameObject& gameObject, const engine::Matrix4x4& rootMatrix);
    static void DrawSphereGizmo(float radius, const engine::Matrix4x4& renderMatrix);
};

}  // namespace tolvan
