#pragma once

// A reference from one asset to another, written {"$ref": {"bundle": "…", "path": "…"}};
// the bundle may be the referring asset's own or another. The reference is only a name:
// whoever needs the asset loads it through the asset manager when it is wanted.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tolvan::engine {

struct AssetRef {
    std::string bundle;
    std::string path;

    bool IsEmpty() const { return bundle.empty() && path.empty(); }
    bool operator==(const AssetRef&) const = default;
};

// null reads as an empty reference; anything else but a well-formed "$ref" throws
// nlohmann::json::exception, which the type registry's readers report with the field.
void from_json(const nlohmann::json& json, AssetRef& ref);
void to_json(nlohmann::json& json, const AssetRef& ref);

}  // namespace tolvan::engine
