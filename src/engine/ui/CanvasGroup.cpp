/*
 * Answers what the canvas groups above an object add up to: its alpha, and whether it takes
 * raycasts or interaction. The three queries share ForEachGroup, which climbs from the object to
 * the top of its hierarchy and hands each enabled group to a visitor. They store nothing, so a
 * changed group or parent shows in the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine {

void CanvasGroup::SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }

namespace {
// Visits the enabled groups over `object`, nearest first, until one ignores its parents or the
// visitor returns false.
template <typename F>
void ForEachGroup(const GameObject* object, F&& visit) {
    for (const GameObject* o = object; o != nullptr; o = o->ParentObject()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // The stop takes effect after the inner loop, so other groups on this same object
            // still count.
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Groups of 0.5 and 0.4 on the way up give 0.2; with no group the result stays 1.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts) allowed = false;
        // Returning false ends the walk at the first group that refuses.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        if (!g.interactable) allowed = false;
        return allowed;
    });
    return allowed;
}

}  // namespace tolvan::engine
