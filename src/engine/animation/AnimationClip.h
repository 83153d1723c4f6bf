#pragma once

// AnimationClip as data: a name, a length in seconds, whether it loops, and its events
// (a method name called at a time, with an optional int, float or string argument).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurve.h"

namespace tolvan::engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    // null, or the int / float / string argument.
    nlohmann::json argument;
};

// A curve driving one value of an object below the animated one ("" is that object itself,
// "a/b" a path of children). Properties: "localPosition.x", "localScale.y",
// "localEulerAngles.z" and their siblings, also with the engine's "m_LocalPosition.x" form.
struct AnimationCurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    // Played by the clip player (Animation); the animator plays clips by length and events.
    std::vector<AnimationCurveBinding> curves;

    // Adds a curve at run time (or replaces the one for the same path and property); the
    // clip's length grows to the curve's last key. An unknown property is refused with an
    // error.
    bool SetCurve(std::string relativePath, std::string propertyName, AnimationCurve curve);
};

using AnimationClipRef = std::shared_ptr<AnimationClip>;

}  // namespace tolvan::engine
