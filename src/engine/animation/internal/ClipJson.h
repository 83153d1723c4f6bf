#pragma once

// A clip as the animator controller and the clip player read it from a template: name,
// length, loop and events ({"time", "function", and an "int", "float" or "string"}).

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/app/Log.h"

namespace tolvan::engine {

// The member `key` of `json` as a T; `fallback` when it is absent or null, and also when it
// has the wrong type, which is logged as "<owner>: '<key>' has the wrong type".
template <typename T>
T ReadJsonMember(const nlohmann::json& json, const char* key, T fallback, const char* owner) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        Debug::LogErrorFormat("{}: '{}' has the wrong type", owner, key);
        return fallback;
    }
}

// Null for anything but an object. A member of the wrong type keeps its default (logged, as
// ReadJsonMember does); an event without a function is skipped.
AnimationClipRef ReadAnimationClip(const nlohmann::json& json, const char* owner);

}  // namespace tolvan::engine
