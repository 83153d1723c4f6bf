#pragma once

// The references of an asset's JSON text as a reader of the whole parsed tree finds them:
// the yardstick the one-pass scanner is held to. A tree keeps its members in key order, so
// the lists come sorted.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRef.h"
#include "engine/assets/AssetRefScanner.h"

namespace tolvan::testing {

struct FoundRefs {
    std::vector<engine::AssetRef> refs;
    std::vector<std::string> malformed;

    bool operator==(const FoundRefs&) const = default;

    FoundRefs& Sorted() {
        std::sort(refs.begin(), refs.end(),
                  [](const engine::AssetRef& a, const engine::AssetRef& b) { return std::tie(a.bundle, a.path) < std::tie(b.bundle, b.path); });
        std::sort(malformed.begin(), malformed.end());
        return *this;
    }
};

namespace tree_detail {

using Json = nlohmann::json;

// Whether `json` nests containers deeper than `room` allows; never descends further.
inline bool TooDeep(const Json& json, int room) {
    if (!json.is_structured()) return false;
    if (room == 0) return true;
    for (const Json& child : json) {
        if (TooDeep(child, room - 1)) return true;
    }
    return false;
}

inline void Walk(const Json& json, FoundRefs& found) {
    if (json.is_object() && json.contains("$ref")) {
        Json holder = Json::object();
        holder["$ref"] = json.at("$ref");
        try {
            found.refs.push_back(holder.get<engine::AssetRef>());
        } catch (const Json::exception& e) {
            found.malformed.push_back(std::string("an ill-formed \"$ref\" (") + e.what() + ")");
        }
        return;
    }
    if (json.is_structured()) {
        for (const Json& child : json) Walk(child, found);
    }
}

}  // namespace tree_detail

// nullopt where the scanner must refuse the text.
inline std::optional<FoundRefs> ReadTreeRefs(std::string_view text) {
    if (text.size() > engine::AssetRefScanner::kMaxBytes) return std::nullopt;
    if (text.find("$ref") == std::string_view::npos && text.find("\\u") == std::string_view::npos) {
        return FoundRefs{};
    }
    const tree_detail::Json doc = tree_detail::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || tree_detail::TooDeep(doc, engine::AssetRefScanner::kMaxDepth)) return std::nullopt;
    FoundRefs found;
    tree_detail::Walk(doc, found);
    return std::move(found.Sorted());
}

// The scanner's answer in the same form.
inline std::optional<FoundRefs> ScanRefs(std::string_view text) {
    FoundRefs found;
    std::optional<std::vector<engine::AssetRef>> refs = engine::AssetRefScanner::Scan(text, found.malformed);
    if (!refs) return std::nullopt;
    found.refs = std::move(*refs);
    return std::move(found.Sorted());
}

}  // namespace tolvan::testing
