#pragma once

// CanvasGroup: alpha and input settings for a subtree. Groups multiply their alphas up the
// hierarchy; a group with ignoreParentGroups stops the walk. Raycasts pass through a subtree
// when a group on the way has blocksRaycasts off; selectables are not interactable when one
// has interactable off. A disabled group counts for nothing.

#include "engine/scene/Component.h"

namespace tolvan::engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float value);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas of the groups over `object` (itself included).
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);

private:
    float alpha_ = 1.0f;
};

}  // namespace tolvan::engine
