#pragma once

#include "buildings/records/BuildingDesc.h"

namespace tolvan {

// A building the farmer walks into for a new random outfit.
class ChangingRoomDesc : public BuildingDesc {
public:
    std::string ViewType() const override { return "Tolvan.ChangingRoomView"; }
};

}  // namespace tolvan
