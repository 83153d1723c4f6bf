/*
 * Converts asset references to and from their JSON form.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/AssetRef.h"

namespace tolvan::engine {

void from_json(const nlohmann::json& json, AssetRef& ref) {
    if (json.is_null()) {
        ref = {};
        return;
    }
    const nlohmann::json& target = json.at("$ref");
    ref.bundle = target.at("bundle").get<std::string>();
    ref.path = target.at("path").get<std::string>();
}

void to_json(nlohmann::json& json, const AssetRef& ref) {
    // An empty reference is written as two empty strings, not null; both read back as empty.
    json = {{"$ref", {{"bundle", ref.bundle}, {"path", ref.path}}}};
}

}  // namespace tolvan::engine
