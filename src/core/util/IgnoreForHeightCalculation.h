#pragma once

#include "engine/scene/Component.h"

namespace tolvan {

// Leaves its object, with all its descendants, out of a height measured with marked objects
// ignored.
class IgnoreForHeightCalculation : public engine::Component {
public:
    // Registers "Tolvan.IgnoreForHeightCalculation" (once).
    static void RegisterType();
};

}  // namespace tolvan
