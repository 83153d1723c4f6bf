#pragma once

// The reader of a template field of a building record: templates are read as template
// assets, an inline tree or a reference to one.

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

template <typename T>
auto TemplateField(engine::Template T::*member) {
    return [member](T& record, const nlohmann::json& value, engine::ReadContext& context) {
        TemplateAsset::ReadField(record.*member, value, context);
    };
}

}  // namespace tolvan
