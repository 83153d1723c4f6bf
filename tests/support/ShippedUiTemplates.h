#pragma once

// One template of the shipped visual database's general UI templates, read straight from its
// bundle source, for tests that give a window manager a single shipped window without loading
// the whole visual database.

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"

namespace tolvan::testing {

// The field of the group asset of that class (e.g. "UiPrefabsPopups", "EnergyRefillPopupUi");
// throws std::runtime_error when the bundle has no such field.
engine::Template ShippedUiTemplate(std::string_view groupClass, std::string_view field);
// The same as its tree, for a test that changes it first.
nlohmann::json ShippedUiTemplateTree(std::string_view groupClass, std::string_view field);

}  // namespace tolvan::testing
