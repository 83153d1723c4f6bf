/*
 * Parses the general UI bundle source afresh on each call and hands out one field of one group
 * asset, either as a JSON tree or wrapped in a template.
 */
#include "support/ShippedUiTemplates.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "support/TestBundles.h"

namespace tolvan::testing {

engine::Template ShippedUiTemplate(std::string_view groupClass, std::string_view field) {
    return engine::Template(ShippedUiTemplateTree(groupClass, field));
}

nlohmann::json ShippedUiTemplateTree(std::string_view groupClass, std::string_view field) {
    std::ifstream file(TestBundles::AppSourceFolder() / "visualdb-uiprefabs-general.bundle.json");
    const nlohmann::json bundle = nlohmann::json::parse(file);
    const std::string asset = "Assets/GameDataVisuals/UiPrefabs/Groups/" + std::string(groupClass) + ".asset";
    const auto& assets = bundle.at("assets");
    // Both levels are looked up first, so a wrong class or field name is reported with the asset
    // path instead of as a bare JSON lookup error.
    if (!assets.contains(asset) || !assets.at(asset).contains(std::string(field))) {
        throw std::runtime_error("the shipped UI templates have no " + asset + " field " + std::string(field));
    }
    return assets.at(asset).at(std::string(field));
}

}  // namespace tolvan::testing
