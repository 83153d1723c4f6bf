#include "engine/animation/internal/ClipJson.h"

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {

using nlohmann::json;

template <typename T>
T Value(const json& j, const char* key, T fallback, const char* owner) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        Debug::LogErrorFormat("{}: '{}' has the wrong type", owner, key);
        return fallback;
    }
}

}  // namespace

AnimationClipRef ReadAnimationClip(const json& cj, const char* owner) {
    if (!cj.is_object()) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = Value<std::string>(cj, "name", "", owner);
    clip->length = std::max(0.0f, Value<float>(cj, "length", 0.0f, owner));
    clip->loop = Value<bool>(cj, "loop", false, owner);
    if (auto e = cj.find("events"); e != cj.end() && e->is_array()) {
        for (const json& ej : *e) {
            if (!ej.is_object()) continue;
            AnimationEvent event;
            event.time = Value<float>(ej, "time", 0.0f, owner);
            event.functionName = Value<std::string>(ej, "function", "", owner);
            for (const char* key : {"int", "float", "string"})
                if (auto a = ej.find(key); a != ej.end()) event.argument = *a;
            if (!event.functionName.empty()) clip->events.push_back(std::move(event));
        }
    }
    return clip;
}

}  // namespace tolvan::engine
