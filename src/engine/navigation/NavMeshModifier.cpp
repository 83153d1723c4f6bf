/*
 * Climbs from an object through its parents and returns the first enabled modifier that reaches
 * it; an ancestor's modifier without applyToChildren is passed over and the climb goes on.
 */
#include "engine/navigation/NavMeshModifier.h"

#include "engine/scene/GameObject.h"

namespace tolvan::engine {

const NavMeshModifier* NavMeshModifier::Find(const GameObject* object) {
    for (const GameObject* at = object; at != nullptr; at = at->ParentObject()) {
        for (const NavMeshModifier* modifier : at->GetComponents<NavMeshModifier>()) {
            if (!modifier->enabled()) continue;
            if (at == object || modifier->applyToChildren) return modifier;
        }
    }
    return nullptr;
}

}  // namespace tolvan::engine
