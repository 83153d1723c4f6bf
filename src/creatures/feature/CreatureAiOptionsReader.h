#pragma once

// Reads a creature's AI options from a template's JSON: the flags, numbers and clips a scene
// sets. A clip is inline or a reference to a clip asset; a value of the wrong kind is a logged
// error of the template and keeps the default (no clip, for a clip).

#include <nlohmann/json.hpp>

#include "creatures/creature/CreatureAiOptions.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

class CreatureAiOptionsReader {
public:
    static void Read(CreatureAiOptions& options, const nlohmann::json& j, engine::ReadContext& context);
};

}  // namespace tolvan
