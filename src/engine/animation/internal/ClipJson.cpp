/*
 * Turns one JSON object into a shared AnimationClip, reading the fixed members through
 * ReadJsonMember so that one bad value doesn't abort the clip. Events keep the order of the JSON
 * array and are not sorted by time.
 */
#include "engine/animation/internal/ClipJson.h"

#include <algorithm>
#include <memory>
#include <string>

namespace tolvan::engine {

using nlohmann::json;

AnimationClipRef ReadAnimationClip(const json& cj, const char* owner) {
    if (!cj.is_object()) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = ReadJsonMember<std::string>(cj, "name", "", owner);
    clip->length = std::max(0.0f, ReadJsonMember<float>(cj, "length", 0.0f, owner));
    clip->loop = ReadJsonMember<bool>(cj, "loop", false, owner);
    if (auto e = cj.find("events"); e != cj.end() && e->is_array()) {
        for (const json& ej : *e) {
            if (!ej.is_object()) continue;
            AnimationEvent event;
            event.time = ReadJsonMember<float>(ej, "time", 0.0f, owner);
            event.functionName = ReadJsonMember<std::string>(ej, "function", "", owner);
            // The last key present wins: an event with both "int" and "string" keeps the string.
            for (const char* key : {"int", "float", "string"})
                if (auto a = ej.find(key); a != ej.end()) event.argument = *a;
            if (!event.functionName.empty()) clip->events.push_back(std::move(event));
        }
    }
    return clip;
}

}  // namespace tolvan::engine
