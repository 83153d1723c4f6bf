#pragma once

// Readers for the design data's optional values ({"Enabled": bool, "Value": number}); read
// member by member, so that they do not depend on which optional type the registry knows
// under a type name.

#include <nlohmann/json.hpp>

#include "engine/scene/TypeBuilder.h"
#include "world/desc/OptionalFloat.h"
#include "world/desc/OptionalInt.h"

namespace tolvan::tutorial_elements {

template <class Optional>
void ReadOptional(Optional& out, const nlohmann::json& j, engine::ReadContext& context) {
    if (!j.is_object()) {
        context.Error("expected an object with Enabled and Value");
        return;
    }
    if (const auto it = j.find("Enabled"); it != j.end()) engine::FieldReader<bool>::Read(out.Enabled, *it, context);
    if (const auto it = j.find("Value"); it != j.end())
        engine::FieldReader<decltype(out.Value)>::Read(out.Value, *it, context);
}

}  // namespace tolvan::tutorial_elements
