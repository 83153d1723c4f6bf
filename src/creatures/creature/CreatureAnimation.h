#pragma once

// The animation contract of creatures: a clip is put in place of a placeholder of the
// creature's override controller, then the matching trigger is fired.

#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace tolvan::engine {
class Animator;
}

namespace tolvan {

class CreatureAnimation {
public:
    // Without a clip or an animator nothing happens.
    static void Play(engine::Animator* animator, std::string_view placeholder, const engine::AnimationClipRef& clip,
                     std::string_view trigger);
    static void Trigger(engine::Animator* animator, std::string_view trigger);
};

}  // namespace tolvan
