#pragma once

#include "buildings/records/BuildingDesc.h"

namespace tolvan {

// A building that only stands on the farm; its interactions come from custom behaviours
// on its model.
class DecorationBuildingDesc : public BuildingDesc {
public:
    std::string ViewType() const override { return "Tolvan.DecorationBuildingView"; }
};

}  // namespace tolvan
