#pragma once

// A hash set that can be saved to and loaded from a key-value archive (a JSON object):
// the integer "Count", then the elements under "0", "1", ... in enumeration order.
// Elements go through nlohmann::json's to_json / from_json.

#include <cstdint>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"

namespace tolvan {

template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class SHashSet : public std::unordered_set<T, Hash, Equal> {
public:
    using Base = std::unordered_set<T, Hash, Equal>;
    using Base::Base;

    SHashSet() = default;

    // Loads what GetObjectData saved. Stored data is outside input: a missing or wrong
    // entry is a logged error and is left out; the rest loads.
    explicit SHashSet(const nlohmann::json& info) {
        if (!info.is_object() || !info.contains("Count") || !info["Count"].is_number_integer()) {
            engine::Debug::LogError("SHashSet: stored data has no integer \"Count\"");
            return;
        }
        const auto count = info["Count"].get<std::int64_t>();
        // Never more entries than the archive holds, whatever "Count" claims.
        const auto limit = static_cast<std::int64_t>(info.size());
        if (count < 0 || count > limit) {
            engine::Debug::LogError("SHashSet: stored \"Count\" " + std::to_string(count) + " does not fit the data");
        }
        for (std::int64_t i = 0; i < count && i < limit; ++i) {
            const std::string key = std::to_string(i);
            const auto entry = info.find(key);
            if (entry == info.end()) {
                engine::Debug::LogError("SHashSet: stored element \"" + key + "\" is missing");
                continue;
            }
            try {
                this->insert(entry->template get<T>());
            } catch (const nlohmann::json::exception& error) {
                engine::Debug::LogError("SHashSet: stored element \"" + key + "\" is unreadable: " + error.what());
            }
        }
    }

    void GetObjectData(nlohmann::json& info) const {
        if (!info.is_object()) {
            info = nlohmann::json::object();
        }
        info["Count"] = static_cast<std::int32_t>(this->size());
        std::int32_t index = 0;
        for (const T& item : *this) {
            info[std::to_string(index++)] = item;
        }
    }
};

}  // namespace tolvan
