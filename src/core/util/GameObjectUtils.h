#pragma once

// Measures and searches of scene objects: children by name, paths in the hierarchy,
// ancestry tests and layers of whole subtrees.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

class GameObjectUtils {
public:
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
