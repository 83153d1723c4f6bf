#pragma once

// The animal building's behaviour as a chicken coop's template names it; it adds nothing.

#include "buildings/animals/InstantCraftingBuildingAnimalBehavior.h"

namespace tolvan {

class ChickenCoopVisualBehaviour : public InstantCraftingBuildingAnimalBehavior {};

}  // namespace tolvan
