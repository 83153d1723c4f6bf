/*
 * Searches an animator's parameter list from the start until the hash or name matches; a null
 * animator counts as having no parameters.
 */
#include "core/util/AnimatorUtils.h"

#include "engine/animation/AnimatorController.h"

namespace tolvan {

bool AnimatorUtils::AnimatorHasParameterHash(const engine::Animator* animator, std::int32_t hash) {
    if (animator == nullptr) {
        return false;
    }
    for (const engine::AnimatorControllerParameter& parameter : animator->parameters()) {
        // Only hashes are compared, so names that share a hash count as the same parameter here;
        // AnimatorHasParameter compares the text itself.
        if (parameter.nameHash == hash) {
            return true;
        }
    }
    return false;
}

bool AnimatorUtils::AnimatorHasParameter(const engine::Animator* animator, std::string_view name) {
    if (animator == nullptr) {
        return false;
    }
    for (const engine::AnimatorControllerParameter& parameter : animator->parameters()) {
        if (parameter.name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace tolvan
