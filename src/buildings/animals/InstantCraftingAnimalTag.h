#pragma once

// The kinds of animals that animal buildings keep, and what an attached animal is doing.

#include <cstdint>

namespace tolvan {

enum class InstantCraftingAnimalTag : int32_t { Chicken = 0, Cow = 1, Duck = 2, Goat = 3, Sheep = 4 };

enum class CraftingBuildingAnimalState : int32_t { Roaming = 0, Feeding = 1 };

}  // namespace tolvan
