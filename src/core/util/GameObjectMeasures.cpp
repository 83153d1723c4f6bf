// The measures of GameObjectUtils: heights, radii and bounds of scene objects from their
// meshes and renderers.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/util/GameObjectUtils.h"
#include "core/util/IgnoreForHeightCalculation.h"
#include "core/util/MeasureOverrides.h"
#include "engine/app/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace tolvan {

namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Vector3;

// Also the answer for a null root, so callers get a usable positive height in both cases.
constexpr float kHeightWithoutMesh = 1.2f;

// The object's renderers of kind T and those of its active descendants, in pre-order.
template <typename T>
std::vector<T*> ActiveRenderers(GameObject* object) {
    return object->GetComponentsInChildren<T>(false);
}

// Grows `box` to the renderer's world bounds; the first renderer sets it.
void Enclose(Bounds& box, const engine::Renderer& renderer) {
    // Zero extents mark a box that holds nothing yet. Encapsulating into such a box would pull its
    // own centre into the result, so the first renderer has to replace it.
    if (box.extents == Vector3::zero) {
        box = renderer.bounds();
    } else {
        box.Encapsulate(renderer.bounds());
    }
}

}  // namespace

void GameObjectUtils::AddMeshLocations(GameObject* object, std::vector<MeshLocation>& locations,
                                       bool ignoreMarkedGameObjects) {
    if (object == nullptr) return;
    // The return comes before the recursion, so a marked object drops out together with its whole
    // subtree.
    if (ignoreMarkedGameObjects && object->GetComponent<IgnoreForHeightCalculation>() != nullptr) return;
    engine::Transform* transform = object->transform();
    // An entry is added even if the filter has no mesh, so readers of the list must test Mesh
    // first, as CalculateObjectHeight does. An object with both kinds of component adds two
    // entries.
    if (auto* filter = object->GetComponent<engine::MeshFilter>()) {
        locations.push_back({filter->sharedMesh(), transform->position(), transform->lossyScale()});
    }
    if (auto* skinned = object->GetComponent<engine::SkinnedMeshRenderer>()) {
        // A skinned mesh is measured with its parent's scale; a root has none, so its own.
        const engine::Transform* parent = transform->parent();
        const Vector3 scale = parent != nullptr ? parent->lossyScale() : transform->lossyScale();
        locations.push_back({skinned->sharedMesh, transform->position(), scale});
    }
    // This walk tests no active flag, unlike the measures built on ActiveRenderers.
    for (std::size_t i = 0; i < object->ChildObjectCount(); ++i) {
        AddMeshLocations(object->ChildObject(i), locations, ignoreMarkedGameObjects);
    }
}

float GameObjectUtils::CalculateObjectHeight(GameObject* root, bool ignoreMarkedGameObjects) {
    if (root == nullptr) return kHeightWithoutMesh;
    std::vector<MeshLocation> locations;
    AddMeshLocations(root, locations, ignoreMarkedGameObjects);
    bool any = false;
    // Starting at minus infinity lets a mesh that lies wholly below world zero still set the
    // highest top.
    float highest = -std::numeric_limits<float>::infinity();
    for (const MeshLocation& location : locations) {
        if (!location.Mesh) continue;
        const Bounds& bounds = location.Mesh->bounds();
        // Only position and scale count here; rotation is left out. A mesh at y 2 with centre 0.5,
        // extent 0.5 and scale 2 has its top at 2 + 1 * 2 = 4, and a root at y 1 then gets a
        // height of 3.
        const float top = location.TransformPos.y + (bounds.center.y + bounds.extents.y) * location.Scale.y;
        highest = std::max(highest, top);
        any = true;
    }
    // The flag is tested rather than the list, because the list can hold entries whose meshes are
    // all empty.
    if (!any) {
        engine::Debug::Log("Proto: Find better solution to measure Sprite height... Object: " + root->name());
        return kHeightWithoutMesh;
    }
    // Negative when every mesh top lies below the root's pivot.
    return highest - root->transform()->position().y;
}

float GameObjectUtils::GetObjectRadius(GameObject* object) {
    if (object == nullptr) {
        engine::Debug::LogWarning("GetObjectRadius: returning radius 0 for a null game object!");
        return 0.0f;
    }
    // The override's value is returned as it stands; no renderer is looked at.
    if (const auto* radiusOverride = object->GetComponent<IRadiusOverride>()) return radiusOverride->OverrideRadius();
    return CalculateObjectRadiusFromRenderer(object);
}

float GameObjectUtils::CalculateObjectRadiusFromRenderer(GameObject* object) {
    if (object == nullptr) return 0.0f;
    float largest = 0.0f;
    // Each renderer is measured alone and the boxes are never merged, so the distance between
    // parts doesn't widen the radius. A single box of 2 by 5 by 3 gives max(2, 3) = 3 and a radius
    // of 1.5; its height of 5 plays no part.
    for (const engine::Renderer* renderer : ActiveRenderers<engine::Renderer>(object)) {
        const Vector3 size = renderer->bounds().size();
        largest = std::max(largest, std::max(size.x, size.z));
    }
    return largest * 0.5f;
}

// Only the renderer's own object is asked, not its ancestors. A null renderer gives false, so the
// callers' loops must hand in real ones.
bool GameObjectUtils::SkipForBoundsCalculation(const engine::Renderer* renderer) {
    return renderer != nullptr && renderer->gameObject()->GetComponent<IBoundsOverride>() != nullptr;
}

Bounds GameObjectUtils::CalculateObjectMeshBounds(GameObject* object) {
    if (object == nullptr) return Bounds(Vector3::zero, Vector3::one);
    std::vector<MeshLocation> locations;
    for (engine::MeshFilter* filter : ActiveRenderers<engine::MeshFilter>(object)) {
        auto* renderer = filter->gameObject()->GetComponent<engine::MeshRenderer>();
        // A filter only holds the mesh; without an enabled MeshRenderer beside it nothing is
        // drawn, so it must not enlarge the box.
        if (renderer == nullptr || !renderer->enabled() || SkipForBoundsCalculation(renderer)) continue;
        engine::Transform* transform = filter->transform();
        locations.push_back({filter->sharedMesh(), transform->position(), transform->lossyScale()});
    }
    for (engine::SkinnedMeshRenderer* skinned : ActiveRenderers<engine::SkinnedMeshRenderer>(object)) {
        if (SkipForBoundsCalculation(skinned)) continue;
        engine::Transform* transform = skinned->transform();
        locations.push_back({skinned->sharedMesh, transform->position(), transform->lossyScale()});
    }

    if (locations.empty()) {
        engine::Debug::LogWarning("CalculateObjectMeshBounds(): No mesh found. Is object " + object->name() +
                                  " just a sprite?");
        // The fallback takes the sprite's world scale as the size, not the size of its picture,
        // and centres the box on the origin instead of on the object. A scale of (2, 3, 1) gives a
        // flat box of 2 by 3 by 0.
        if (auto* sprite = object->GetComponentInChildren<engine::SpriteRenderer>()) {
            const Vector3 scale = sprite->transform()->lossyScale();
            return Bounds(Vector3::zero, Vector3(scale.x, scale.y, 0.0f));
        }
        engine::Debug::LogWarning("Returning a randomly chosen size of 1 for this object to prevent further problems.");
        return Bounds(Vector3::zero, Vector3::one);
    }

    // The corners start inside out, so the first mesh sets both of them whatever its position.
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vector3 min(inf, inf, inf);
    Vector3 max(-inf, -inf, -inf);
    bool any = false;
    for (const MeshLocation& location : locations) {
        if (!location.Mesh) {
            engine::Debug::LogWarning("Broken prefab with empty meshfilter!?!?");
            continue;
        }
        const Bounds& bounds = location.Mesh->bounds();
        for (int a = 0; a < 3; ++a) {
            // At position 1 with scale -2, centre 0.5 and extent 0.5, low is 1 + -2 * 0 = 1 and
            // high is 1 + -2 * 1 = -1. Comparing both values with both corners still gives the
            // range -1 to 1.
            const float low = location.TransformPos[a] + location.Scale[a] * (bounds.center[a] - bounds.extents[a]);
            const float high = location.TransformPos[a] + location.Scale[a] * (bounds.center[a] + bounds.extents[a]);
            // A negative scale mirrors the mesh: its low side becomes the high one.
            min[a] = std::min({min[a], low, high});
            max[a] = std::max({max[a], low, high});
        }
        any = true;
    }
    // Every mesh was missing: the same size-1 answer as for no mesh, not an infinite box.
    if (!any) return Bounds(Vector3::zero, Vector3::one);
    const Vector3 center = (min + max) * 0.5f;
    return Bounds(center, Vector3::Scale(max - min, object->transform()->localScale()));
}

// A null object gives 1, because CalculateObjectMeshBounds answers with the unit box.
float GameObjectUtils::CalculateMaxDimensionFromBounds(GameObject* object) {
    const Vector3 size = CalculateObjectMeshBounds(object).size();
    return std::max({size.x, size.y, size.z});
}

Bounds GameObjectUtils::CalculateObjectBoundsInDefaultRotation(GameObject* object) {
    if (object == nullptr) return Bounds();
    engine::Transform* transform = object->transform();
    const engine::Quaternion rotation = transform->rotation();
    // The object is really turned in the scene while it is measured, and descendants turn with it
    // but keep their own local rotations. Each read of renderer bounds must stay between this call
    // and the one that restores the rotation, and a return in between would leave the object
    // turned.
    transform->SetRotation(engine::Quaternion::identity);
    Bounds box;
    // The three passes share one box, so their order matters only for which renderer sets it
    // first. Renderers of other kinds don't count.
    for (const auto* renderer : ActiveRenderers<engine::SpriteRenderer>(object)) {
        if (!SkipForBoundsCalculation(renderer)) Enclose(box, *renderer);
    }
    for (const auto* renderer : ActiveRenderers<engine::MeshRenderer>(object)) {
        if (!SkipForBoundsCalculation(renderer)) Enclose(box, *renderer);
    }
    for (const auto* renderer : ActiveRenderers<engine::SkinnedMeshRenderer>(object)) {
        if (!SkipForBoundsCalculation(renderer)) Enclose(box, *renderer);
    }
    transform->SetRotation(rotation);
    // Nothing was enclosed: the extents stay zero, but the centre moves to the object so that
    // callers don't get a point at the world origin.
    if (box.extents == Vector3::zero) {
        engine::Debug::LogWarning("Object " + object->name() +
                                  " didn't have a supported renderer. Hacking the bounds center...");
        box.center = transform->position();
    }
    return box;
}

GameObject* GameObjectUtils::SpawnDebugSphere(const Vector3& position, float lifetime) {
    engine::Debug::LogWarning("Spawning Debug Sphere");
    GameObject* sphere = GameObject::Create("DebugSphere");
    sphere->transform()->SetPosition(position);
    sphere->transform()->SetLocalScale(Vector3(0.2f, 0.2f, 0.2f));
    sphere->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshLibrary::Get("Sphere"));
    sphere->AddComponent<engine::MeshRenderer>();
    // Destruction is scheduled right away, so the returned pointer must not be used after
    // `lifetime` has run out.
    engine::Object::Destroy(sphere, lifetime);
    return sphere;
}

}  // namespace tolvan
