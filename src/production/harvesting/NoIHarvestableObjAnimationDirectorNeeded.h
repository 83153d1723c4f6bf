#pragma once

// Put by content on a harvestable object that animates nothing: it tells the reader of the
// template that the missing director is meant, and keeps the view from adding the plain one.

#include "engine/scene/Component.h"

namespace tolvan {

class NoIHarvestableObjAnimationDirectorNeeded : public engine::Component {
public:
    // Registers "Tolvan.NoIHarvestableObjAnimationDirectorNeeded" (once).
    static void RegisterType();
};

}  // namespace tolvan
