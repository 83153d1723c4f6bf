/*
 * Walks transform trees to find, list and compare scene objects, and swaps or repositions the
 * clips an animator plays. Searches downward recurse through the children, while ancestry tests
 * and paths follow parent links until they reach null. The GameObject overloads check for null and
 * then defer to the Transform ones, so the rules live in one place. A null object or transform
 * gives a null, false or empty result, or no action, without a log. The animation methods replay
 * the state read from each layer and finish with an update of zero seconds.
 */
#include "core/util/GameObjectUtils.h"

#include <limits>
#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/app/Log.h"

namespace tolvan {

void GameObjectUtils::SetLayerRecursively(engine::GameObject* object, int layer) {
    if (object == nullptr) {
        return;
    }
    for (engine::GameObject* each : object->SubtreePreOrder(true)) {
        each->SetLayer(layer);
    }
}

engine::Transform* GameObjectUtils::FindChild(const engine::Transform* parent, std::string_view name) {
    if (parent == nullptr) {
        return nullptr;
    }
    for (engine::Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) {
            return child;
        }
    }
    return nullptr;
}

engine::Transform* GameObjectUtils::FindDeepChild(const engine::Transform* parent, std::string_view name) {
    if (parent == nullptr) {
        return nullptr;
    }
    // A direct hit wins over a deeper one at each level, but the search as a whole is not breadth
    // first. With children A and C, a match at A/B/X is returned before C/X, because A's subtree
    // is finished before C is entered.
    if (engine::Transform* direct = parent->Find(name)) {
        return direct;
    }
    for (const engine::Transform* child : parent->children()) {
        if (engine::Transform* found = FindDeepChild(child, name)) {
            return found;
        }
    }
    return nullptr;
}

engine::GameObject* GameObjectUtils::FindDeepChild(const engine::GameObject* parent, std::string_view name) {
    if (parent == nullptr) {
        return nullptr;
    }
    engine::Transform* found = FindDeepChild(parent->transform(), name);
    return found != nullptr ? found->gameObject() : nullptr;
}

std::vector<engine::GameObject*> GameObjectUtils::GetAllChildGameObjectsDeep(engine::GameObject* parent,
                                                                             bool includeParent) {
    std::vector<engine::GameObject*> list;
    if (parent == nullptr) {
        return list;
    }
    if (includeParent) {
        list.push_back(parent);
    }
    GetAllChildGameObjects(parent, list);
    return list;
}

void GameObjectUtils::GetAllChildGameObjects(const engine::GameObject* parent, std::vector<engine::GameObject*>& list) {
    if (parent == nullptr) {
        return;
    }
    // The list is appended to and never cleared, so the caller's earlier entries, such as the
    // parent itself, stay in front. Each child is added before its own descendants.
    for (const engine::Transform* child : parent->transform()->children()) {
        list.push_back(child->gameObject());
        GetAllChildGameObjects(child->gameObject(), list);
    }
}

std::string GameObjectUtils::GetGameObjectPath(const engine::Transform* transform) {
    if (transform == nullptr) {
        return {};
    }
    std::string path = transform->gameObject()->name();
    for (const engine::Transform* t = transform->parent(); t != nullptr; t = t->parent()) {
        // Climbing from the leaf means each name goes in front: "Hand", then "Arm/Hand", then
        // "Body/Arm/Hand". Names are not escaped and siblings may share one, so a path need not
        // identify a single object.
        path = t->gameObject()->name() + "/" + path;
    }
    return path;
}

bool GameObjectUtils::IsImmediateChildOf(const engine::Transform* child, const engine::Transform* parent) {
    // Without the test of `parent`, a root would count as a child of null, since its own parent is
    // null too.
    return child != nullptr && parent != nullptr && child->parent() == parent;
}

bool GameObjectUtils::IsImmediateChildOf(const engine::GameObject* child, const engine::GameObject* parent) {
    return child != nullptr && parent != nullptr && IsImmediateChildOf(child->transform(), parent->transform());
}

bool GameObjectUtils::IsChildOf(const engine::Transform* child, const engine::Transform* parent, bool trueIfSame) {
    if (child == nullptr || parent == nullptr) {
        return false;
    }
    // The loop below starts at the child's parent and so can't meet the child itself; the equal
    // case has to be settled here.
    if (child == parent) {
        return trueIfSame;
    }
    for (const engine::Transform* t = child->parent(); t != nullptr; t = t->parent()) {
        if (t == parent) {
            return true;
        }
    }
    return false;
}

bool GameObjectUtils::IsChildOf(const engine::GameObject* child, const engine::GameObject* parent, bool trueIfSame) {
    return child != nullptr && parent != nullptr && IsChildOf(child->transform(), parent->transform(), trueIfSame);
}

void GameObjectUtils::ReplaceAnimClip(engine::Animator* animator, std::string_view oldClipName,
                                      engine::AnimationClipRef newClip, bool rebind, bool pushBackState) {
    if (animator == nullptr) {
        return;
    }
    const std::shared_ptr<engine::RuntimeAnimatorController>& controller = animator->runtimeAnimatorController();
    const auto overrides = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(controller);
    if (!overrides) {
        engine::Debug::LogError(
            "ReplaceAnimClip() failed. Method is only implemented and tested for override controllers. GO: " +
            animator->gameObject()->name() + " Controller: " + (controller ? controller->name() : std::string("null")));
        return;
    }

    struct LayerState {
        std::int32_t fullPathHash;
        float normalizedTime;
    };
    // Taken before the swap and the rebind, because afterwards the animator may no longer report
    // what was playing.
    std::vector<LayerState> states;
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
        states.push_back({info.fullPathHash, info.normalizedTime});
    }

    bool found = false;
    // The match is on the original clip's name, not the replacement's, so the same oldClipName
    // still works after earlier swaps. Checking before Set keeps an unknown name from changing
    // anything.
    for (const auto& [original, replacement] : overrides->GetOverrides()) {
        if (original && original->name == oldClipName) {
            found = true;
            break;
        }
    }
    if (!found) {
        engine::Debug::LogError(
            "ReplaceAnimClip(): Couldn't swap animation clip. Didn't find any overriden clip named: " +
            std::string(oldClipName));
        return;
    }
    overrides->Set(oldClipName, std::move(newClip));

    if (rebind) {
        animator->Rebind();
    }
    if (pushBackState) {
        // One entry was stored per layer from 0 upward, so the index in `states` is the layer
        // number. Without a rebind a layer that stood at 0.4 resumes at 0.4.
        for (int layer = 0; layer < static_cast<int>(states.size()); ++layer) {
            // After a rebind the state starts again without a time of its own.
            const float time = rebind ? -std::numeric_limits<float>::infinity() : states[layer].normalizedTime;
            animator->Play(states[layer].fullPathHash, layer, time);
        }
    }
    // Zero seconds pass, so the pose is brought up to date without moving the animation on. This
    // happens even if no state was pushed back.
    animator->Update(0.0f);
}

void GameObjectUtils::SetAnimTime(engine::Animator* animator, float normalizedTimeOffset) {
    if (animator == nullptr) {
        return;
    }
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        // Every layer gets the same time, so differences in progress between layers are lost.
        animator->Play(animator->GetCurrentAnimatorStateInfo(layer).fullPathHash, layer, normalizedTimeOffset);
    }
    animator->Update(0.0f);
}

}  // namespace tolvan
