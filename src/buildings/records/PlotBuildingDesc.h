#pragma once

#include <cstdint>
#include <vector>

#include "buildings/records/BuildingDesc.h"

namespace tolvan {

enum class PlotBuildingType : int32_t { RegularPlot = 0, Tree = 1 };

// A plot or a tree that grows crops.
class PlotBuildingDesc : public BuildingDesc {
public:
    bool dropToInventory = false;
    bool coopOnly = false;
    int32_t harvestDuration = 0;
    bool individualDrop = false;
    // The crop-cycle desc ids that can be planted here.
    std::vector<int32_t> crops;
    PlotBuildingType PlotType = PlotBuildingType::RegularPlot;

    std::string ViewType() const override { return "Tolvan.PlotBuildingView"; }
    std::unique_ptr<DescState> GetDefaultDescState() const override {
        return std::make_unique<PlotBuildingDescState>();
    }
};

}  // namespace tolvan
