#pragma once

// A design value that may be switched off, as templates write it: a number switches it on
// with that value, null leaves it off, and {"Enabled": ..., "Value": ...} gives both.

#include <nlohmann/json.hpp>

#include "engine/scene/TypeBuilder.h"
#include "world/desc/OptionalFloat.h"

namespace tolvan {

inline void ReadOptionalFloat(OptionalFloat& out, const nlohmann::json& j, engine::ReadContext& context) {
    if (j.is_null()) {
        out.Enabled = false;
        return;
    }
    if (j.is_object()) {
        bool enabled = out.Enabled;
        float value = out.Value;
        if (const auto e = j.find("Enabled"); e != j.end()) engine::FieldReader<bool>::Read(enabled, *e, context);
        if (const auto v = j.find("Value"); v != j.end()) engine::FieldReader<float>::Read(value, *v, context);
        out = {enabled, value};
        return;
    }
    if (!j.is_number()) return context.Error("expected a number, null or {\"Enabled\", \"Value\"}");
    out = {true, j.get<float>()};
}

}  // namespace tolvan
