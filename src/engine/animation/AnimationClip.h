#pragma once

// AnimationClip as data: a name, a length in seconds, whether it loops, and its events
// (a method name called at a time, with an optional int, float or string argument).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolvan::engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    // null, or the int / float / string argument.
    nlohmann::json argument;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

using AnimationClipRef = std::shared_ptr<AnimationClip>;

}  // namespace tolvan::engine
