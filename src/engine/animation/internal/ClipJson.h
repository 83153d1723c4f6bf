#pragma once

// A clip as the animator controller and the clip player read it from a template: name,
// length, loop and events ({"time", "function", and an "int", "float" or "string"}).

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationClip.h"

namespace tolvan::engine {

// Null for anything but an object. A member of the wrong type keeps its default and is
// logged as "<owner>: '<member>' has the wrong type"; an event without a function is skipped.
AnimationClipRef ReadAnimationClip(const nlohmann::json& json, const char* owner);

}  // namespace tolvan::engine
