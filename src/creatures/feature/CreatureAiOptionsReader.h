#pragma once

// Reads a creature's AI options from a template's JSON: the flags and numbers a scene sets
// (clips come from the creature's animator set-up, not from here). A value of the wrong kind
// is a logged error of the template and keeps the default.

#include <nlohmann/json.hpp>

#include "creatures/creature/CreatureAiOptions.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

class CreatureAiOptionsReader {
public:
    static void Read(CreatureAiOptions& options, const nlohmann::json& j, engine::ReadContext& context);
};

}  // namespace tolvan
