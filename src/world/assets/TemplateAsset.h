#pragma once

// A template kept as an asset of its own in a bundle, so that many records can point at one
// tree with {"$ref": {"bundle": …, "path": …}} instead of each carrying a copy.

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

class TemplateAsset {
public:
    engine::Template Template;

    static void RegisterType();

    // Reads a template field: null (empty), an inline tree, or a reference to a template
    // asset loaded through the asset manager. A reference that does not load is an error
    // of the field, which stays empty.
    static void ReadField(engine::Template& into, const nlohmann::json& json, engine::ReadContext& context);
    // A list field of templates, each read as above; null is an empty list.
    static void ReadList(std::vector<engine::Template>& into, const nlohmann::json& json, engine::ReadContext& context);
};

}  // namespace tolvan
