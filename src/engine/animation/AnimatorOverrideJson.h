#pragma once

// An override controller as data: {"base": <controller>, "overrides": {"<original clip>":
// <clip>, ...}}; the base is an AnimatorController's JSON (AnimatorController.h). Errors are
// logged; a missing or wrong base leaves an override of nothing.

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"

namespace tolvan::engine {

std::shared_ptr<AnimatorOverrideController> ReadAnimatorOverrideController(const nlohmann::json& json);

}  // namespace tolvan::engine
