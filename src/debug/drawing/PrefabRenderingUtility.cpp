/*
 * Walks an object's components of one kind and hands each to the debug drawer or the sprite
 * manager with its combined matrix. The mesh and sprite entry points draw with the renderers' own
 * materials, while the mesh, collider and sphere gizmos go to the overlay. The overlay's colour
 * and matrix are state set by separate calls, so they are set before each shape. Unusable meshes
 * and unsupported colliders are logged or skipped, and the walk goes on with the next component.
 */
#include "debug/drawing/PrefabRenderingUtility.h"

#include <algorithm>
#include <string>

#include "debug/drawing/DynamicSpriteRenderManager.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

// The order matters: a local point goes through the component's own matrix first and the root
// matrix second. With a root that moves by (10, 0, 0), a component at (1, 0, 0) lands at (11, 0,
// 0).
engine::Matrix4x4 RenderMatrix(const engine::Matrix4x4& rootMatrix, const engine::Component& component) {
    return engine::Matrix4x4(rootMatrix * component.transform()->localToWorldMatrix());
}

// The mesh is on the filter beside the renderer, not on the renderer; without a filter the result
// is null, which both callers check.
std::shared_ptr<engine::Mesh> SharedMesh(const engine::MeshRenderer& renderer) {
    const auto* filter = renderer.GetComponent<engine::MeshFilter>();
    return filter != nullptr ? filter->sharedMesh() : nullptr;
}

void DrawOneMeshRenderer(const engine::GameObject& root, const engine::MeshRenderer& renderer,
                         const engine::Matrix4x4& renderMatrix) {
    const std::string names = root.name() + " Part: " + renderer.gameObject()->name();
    const std::shared_ptr<engine::Mesh> mesh = SharedMesh(renderer);
    if (!mesh) return engine::Debug::Log("Empty mesh in meshFilter! Fix me: " + names, &root);
    const int subMeshes = mesh->subMeshCount();
    if (subMeshes == 0) return engine::Debug::Log("No submesh in mesh? Fix me: " + names, &root);
    const auto& materials = renderer.sharedMaterials();
    const int materialCount = static_cast<int>(materials.size());
    // A mismatch is only reported; drawing continues with the counts evened out below.
    if (subMeshes != materialCount)
        engine::Debug::Log("Submesh and material count mismatch? (SM: " + std::to_string(subMeshes) +
                               " - Mat: " + std::to_string(materialCount) + ") Fix me: " + names,
                           &root);
    // Nothing to draw with: the renderer has no material at all.
    if (materialCount == 0) return;
    // The shorter list repeats its last entry. Three sub-meshes with one material draw sub-meshes
    // 0, 1 and 2, all with material 0; one sub-mesh with three materials is drawn three times,
    // once with each.
    const int draws = std::max(subMeshes, materialCount);
    for (int i = 0; i < draws; ++i) {
        engine::DebugDraw::DrawMesh(mesh, renderMatrix, materials[static_cast<std::size_t>(std::min(i, materialCount - 1))],
                                    0, std::min(i, subMeshes - 1));
    }
}

// Centre, radius and size are passed untransformed, so the caller must have set the overlay matrix
// to this collider's before the call.
void DrawOneCollider(const engine::GameObject& visited, const engine::Collider& collider) {
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        engine::DebugDraw::OverlaySphere(sphere->center(), sphere->radius());
    } else if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        engine::DebugDraw::OverlayBox(box->center(), box->size());
    } else if (dynamic_cast<const engine::CapsuleCollider*>(&collider) != nullptr) {
        // Capsules are left out of the overlay.
    } else if (dynamic_cast<const engine::MeshCollider*>(&collider) != nullptr) {
        // A mesh collider gets an error naming its object and no shape.
        engine::Debug::LogError("DrawColliderGizmos: Some prefab uses a meshCollider! This is slow! FixMe: " +
                                    collider.gameObject()->name(),
                                &visited);
    } else {
        engine::Debug::LogError("DrawColliderGizmos: Unknown ColliderType found: " + collider.GetType().shortName());
    }
}

}  // namespace

void PrefabRenderingUtility::DrawSpriteRenderer(const engine::GameObject& gameObject,
                                                const engine::Matrix4x4& rootMatrix) {
    for (const engine::SpriteRenderer* renderer : gameObject.GetComponentsInChildren<engine::SpriteRenderer>()) {
        const engine::Matrix4x4 renderMatrix = RenderMatrix(rootMatrix, *renderer);
        // The sprite is submitted once per material of the renderer; a null material or sprite is
        // reported by DrawSprite with the root object as context, and nothing is drawn for it.
        for (const std::shared_ptr<engine::Material>& material : renderer->sharedMaterials())
            DynamicSpriteRenderManager::DrawSprite(&gameObject, material, renderer->sprite, renderer->color, renderMatrix);
    }
}

void PrefabRenderingUtility::DrawSpriteRendererGizmos(const engine::GameObject& gameObject,
                                                      const engine::Matrix4x4& rootMatrix) {
    for (const engine::SpriteRenderer* renderer : gameObject.GetComponentsInChildren<engine::SpriteRenderer>()) {
        const engine::Matrix4x4 renderMatrix = RenderMatrix(rootMatrix, *renderer);
        // This ends in the sprite manager's quiet check, so it adds nothing to the overlay.
        for (const std::shared_ptr<engine::Material>& material : renderer->sharedMaterials())
            DynamicSpriteRenderManager::DrawSpriteGizmos(material, renderer->sprite, renderer->color, renderMatrix);
    }
}

void PrefabRenderingUtility::DrawMeshRenderer(const engine::GameObject& gameObject,
                                              const engine::Matrix4x4& rootMatrix) {
    for (const engine::MeshRenderer* renderer : gameObject.GetComponentsInChildren<engine::MeshRenderer>())
        DrawOneMeshRenderer(gameObject, *renderer, RenderMatrix(rootMatrix, *renderer));
}

void PrefabRenderingUtility::DrawMeshRendererGizmos(const engine::GameObject& gameObject,
                                                    const engine::Matrix4x4& rootMatrix) {
    for (const engine::MeshRenderer* renderer : gameObject.GetComponentsInChildren<engine::MeshRenderer>()) {
        std::shared_ptr<engine::Mesh> mesh = SharedMesh(*renderer);
        // A missing mesh is passed over without a message here, unlike in DrawMeshRenderer.
        if (!mesh) continue;
        engine::DebugDraw::SetOverlayColor(InvisibleColor);
        engine::DebugDraw::SetOverlayMatrix(RenderMatrix(rootMatrix, *renderer));
        engine::DebugDraw::OverlayMesh(std::move(mesh));
    }
}

void PrefabRenderingUtility::DrawColliderGizmos(const engine::GameObject& gameObject,
                                                const engine::Matrix4x4& rootMatrix) {
    for (const engine::Collider* collider : gameObject.GetComponentsInChildren<engine::Collider>()) {
        engine::DebugDraw::SetOverlayColor(InvisibleColor);
        engine::DebugDraw::SetOverlayMatrix(RenderMatrix(rootMatrix, *collider));
        DrawOneCollider(gameObject, *collider);
    }
}

// The matrix is used as given, with no component matrix multiplied in, and the sphere sits at its
// origin.
void PrefabRenderingUtility::DrawSphereGizmo(float radius, const engine::Matrix4x4& renderMatrix) {
    engine::DebugDraw::SetOverlayColor(InvisibleColor);
    engine::DebugDraw::SetOverlayMatrix(renderMatrix);
    engine::DebugDraw::OverlaySphere(engine::Vector3(0.0f, 0.0f, 0.0f), radius);
}

}  // namespace tolvan
