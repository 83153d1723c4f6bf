#pragma once

// One analytics event: a name and named, typed parameters (text, 32-bit int, 64-bit int,
// boolean, list of texts) in the order they were added.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/AnalyticsSdk.h"

namespace tolvan {

class AnalyticsEvent {
public:
    using Value = platform::AnalyticsValue;

    explicit AnalyticsEvent(std::string name_) : name(std::move(name_)) {}

    AnalyticsEvent& AddParam(std::string key, Value value) {
        params.emplace_back(std::move(key), std::move(value));
        return *this;
    }

    // The parameter's value, or nullptr when the event has none of that name.
    const Value* Find(const std::string& key) const {
        for (const auto& [k, v] : params) {
            if (k == key) return &v;
        }
        return nullptr;
    }

    platform::AnalyticsSdkEvent ToSdkEvent() const { return {name, params}; }

    std::string name;
    std::vector<std::pair<std::string, Value>> params;
};

}  // namespace tolvan
