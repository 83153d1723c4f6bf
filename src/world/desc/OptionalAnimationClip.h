#pragma once

#include <utility>

#include "engine/animation/AnimationClip.h"

namespace tolvan {

// An animation clip that may be switched off; reads as its switch.
struct OptionalAnimationClip {
    OptionalAnimationClip() = default;
    OptionalAnimationClip(bool enabled, engine::AnimationClipRef value) : Enabled(enabled), Value(std::move(value)) {}

    explicit operator bool() const { return Enabled; }

    bool Enabled = false;
    engine::AnimationClipRef Value;
};

}  // namespace tolvan
