#pragma once

#include <cstdint>
#include <vector>

#include "buildings/records/BuildingDesc.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Sprite.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

enum class PlotBuildingType : int32_t { RegularPlot = 0, Tree = 1 };

// The icon a plot shows for a tool its crops need.
struct ToolIconPair {
    ::tolvan::ToolType ToolType = ::tolvan::ToolType::NONE;
    engine::SpriteRef Icon;
};

// A plot or a tree that grows crops.
class PlotBuildingDesc : public BuildingDesc {
public:
    bool dropToInventory = false;
    bool coopOnly = false;
    int32_t harvestDuration = 0;
    bool individualDrop = false;
    // The crop-cycle desc ids that can be planted here.
    std::vector<int32_t> crops;
    std::vector<ToolIconPair> RequiredToolIcons;
    // What the farmer plays while working an empty plot.
    engine::AnimationClipRef StartCycleToolUseAnim;
    engine::SpriteRef ItemTypeSprite;
    PlotBuildingType PlotType = PlotBuildingType::RegularPlot;
    engine::Template HarvestingEffect;
    engine::Template FertilizedEffect;

    std::string ViewType() const override { return "Tolvan.PlotBuildingView"; }
    std::unique_ptr<DescState> GetDefaultDescState() const override {
        return std::make_unique<PlotBuildingDescState>();
    }

    // The icon of the first pair for that tool; none without one.
    engine::SpriteRef GetToolIcon(::tolvan::ToolType type) const {
        for (const ToolIconPair& pair : RequiredToolIcons) {
            if (pair.ToolType == type) return pair.Icon;
        }
        return nullptr;
    }
};

}  // namespace tolvan
