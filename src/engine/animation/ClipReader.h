#pragma once

// A clip read from its JSON form outside a template (a clip kept as an asset of its own):
// name, length, loop and events, as the animator controller and the clip player read them.

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"

namespace tolvan::engine {

// Null for anything but an object; members of the wrong type are logged under `owner`.
AnimationClipRef ReadClip(const nlohmann::json& json, const char* owner);

}  // namespace tolvan::engine
