#pragma once

// A template field typed with a component class: the template's root must carry a component
// of that class or of a registered subclass. The class is named by its registered full name
// ("Tolvan.HUDMenuUi") because most such classes belong to features that register them
// later, and some not at all yet; a name that no registration knows is matched exactly.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

class ComponentTemplate {
public:
    engine::Template Template;
    // The exact class of the root component that met the field's class ("$type" as
    // written); empty while the field is empty.
    std::string ComponentClass;

    bool empty() const { return Template.empty(); }

    // Reads the field as TemplateAsset::ReadField does; a root without a component of
    // `expectedClass` is logged and the field stays empty; the record around it still reads.
    static void Read(ComponentTemplate& into, std::string_view expectedClass, const nlohmann::json& json,
                     engine::ReadContext& context);

    // The "$type" of the first root component of the tree that is `expectedClass` or a
    // registered subclass of it; empty when there is none.
    static std::string FindRootComponent(const nlohmann::json& tree, std::string_view expectedClass);
};

}  // namespace tolvan
