#pragma once

// Parameter checks on an animation player's controller.

#include <cstdint>
#include <string_view>

#include "engine/animation/Animator.h"

namespace tolvan {

class AnimatorUtils {
public:
    // Whether the controller has a parameter with that name hash.
    static bool AnimatorHasParameterHash(const engine::Animator* animator, std::int32_t hash);
    // Whether the controller has a parameter with exactly that name.
    static bool AnimatorHasParameter(const engine::Animator* animator, std::string_view name);
};

}  // namespace tolvan
