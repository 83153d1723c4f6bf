#pragma once

// The animal building's behaviour as a sheep shed's template names it; it adds nothing.

#include "buildings/animals/InstantCraftingBuildingAnimalBehavior.h"

namespace tolvan {

class SheepShedVisualBehaviour : public InstantCraftingBuildingAnimalBehavior {};

}  // namespace tolvan
