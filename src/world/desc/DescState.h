#pragma once

// The per-object state of one placed scene object, written as JSON text whose keys are
// the state's field names. Only level editing parses it; the running game never does.

#include <cstdint>

namespace tolvan {

class DescState {
public:
    virtual ~DescState() = default;
};

class BuildingDescState : public DescState {
public:
    int32_t variant = 1;
};

class PlotBuildingDescState : public BuildingDescState {
public:
    int32_t stateId = -1;
};

class ConstructionSiteDescState : public DescState {
public:
    int32_t buildingDescId = 0;
    int32_t buildingVariant = 1;
    bool renderInWorndownState = true;
};

class FarmExpansionDescState : public DescState {};

}  // namespace tolvan
