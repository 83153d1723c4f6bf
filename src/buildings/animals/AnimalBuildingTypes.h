#pragma once

namespace tolvan {

// The animal building behaviours, the animals' parameters and the feeder, by their names.
void RegisterAnimalBuildingTypes();

}  // namespace tolvan
