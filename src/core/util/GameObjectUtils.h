#pragma once

// Measures and searches of scene objects: heights, radii and bounds from their meshes and
// renderers, children by name, paths in the hierarchy, ancestry tests and layers of whole
// subtrees. The measures are in GameObjectMeasures.cpp.

#include <string>
#include <string_view>
#include <vector>

#include "core/util/MeshLocation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

namespace engine {
class Renderer;
}

// Colours of the authoring tool's object labels.
enum class LabelIcon { Gray = 0, Blue = 1, Teal = 2, Green = 3, Yellow = 4, Orange = 5, Red = 6, Purple = 7 };

class GameObjectUtils {
public:
    // Height of the highest mesh top above the root's world position; 1.2 when the object
    // has no mesh (a sprite, say).
    static float CalculateObjectHeight(engine::GameObject* root, bool ignoreMarkedGameObjects = false);
    // The meshes of the object and its descendants, in pre-order: a static mesh with the
    // object's world scale, a skinned one with its parent's.
    static void AddMeshLocations(engine::GameObject* object, std::vector<MeshLocation>& locations,
                                 bool ignoreMarkedGameObjects);
    // A RadiusOverride's radius, else CalculateObjectRadiusFromRenderer; 0 (and a warning)
    // for no object.
    static float GetObjectRadius(engine::GameObject* object);
    // Half the largest horizontal (x or z) size of the renderers' world bounds of the object
    // and its active descendants; 0 without renderers.
    static float CalculateObjectRadiusFromRenderer(engine::GameObject* object);
    // The box around the meshes shown by enabled renderers (and all skinned ones) of the
    // object and its active descendants, placed without rotation; its size also gets the
    // object's local scale.
    static engine::Bounds CalculateObjectMeshBounds(engine::GameObject* object);
    static float CalculateMaxDimensionFromBounds(engine::GameObject* object);
    // True when the renderer's object carries a BoundsOverride.
    static bool SkipForBoundsCalculation(const engine::Renderer* renderer);
    // The renderers' world bounds as if the object had no rotation.
    static engine::Bounds CalculateObjectBoundsInDefaultRotation(engine::GameObject* object);
    // Labels exist only in the authoring tool.
    static void AssignLabel(engine::GameObject* /*object*/, LabelIcon /*icon*/) {}
    // A small sphere at the position for `lifetime` seconds, to see a point while debugging.
    static engine::GameObject* SpawnDebugSphere(const engine::Vector3& position, float lifetime);

    // The object and every descendant, inactive ones included.
    static void SetLayerRecursively(engine::GameObject* object, int layer);

    // The first direct child whose name is exactly `name`.
    static engine::Transform* FindChild(const engine::Transform* parent, std::string_view name);
    // The engine's direct lookup below the parent first; then depth first through the
    // children in order, the first hit winning.
    static engine::Transform* FindDeepChild(const engine::Transform* parent, std::string_view name);
    static engine::GameObject* FindDeepChild(const engine::GameObject* parent, std::string_view name);

    // The parent first (when includeParent), then every descendant in pre-order.
    static std::vector<engine::GameObject*> GetAllChildGameObjectsDeep(engine::GameObject* parent,
                                                                       bool includeParent = true);
    // Appends the descendants in pre-order.
    static void GetAllChildGameObjects(const engine::GameObject* parent, std::vector<engine::GameObject*>& list);

    // The names from the root down to the transform, joined by "/".
    static std::string GetGameObjectPath(const engine::Transform* transform);

    static bool IsImmediateChildOf(const engine::Transform* child, const engine::Transform* parent);
    static bool IsImmediateChildOf(const engine::GameObject* child, const engine::GameObject* parent);
    // True when `parent` lies above `child`; also when they are the same and trueIfSame.
    static bool IsChildOf(const engine::Transform* child, const engine::Transform* parent, bool trueIfSame);
    static bool IsChildOf(const engine::GameObject* child, const engine::GameObject* parent, bool trueIfSame);

    // Swaps the clip that an override controller plays in place of oldClipName while the
    // animation keeps playing: each layer's state and time are put back afterwards (with
    // pushBackState; after a rebind the states restart without a time). Only override
    // controllers are supported; other controllers and unknown clip names log an error
    // and change nothing.
    static void ReplaceAnimClip(engine::Animator* animator, std::string_view oldClipName,
                                engine::AnimationClipRef newClip, bool rebind = false, bool pushBackState = true);
    // Restarts every layer's current state at that normalized time and applies the pose.
    static void SetAnimTime(engine::Animator* animator, float normalizedTimeOffset);
};

}  // namespace tolvan
