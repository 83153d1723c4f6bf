#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "world/desc/DescState.h"
#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

class BuildingDesc;

// The record of the site on which a building is built or repaired.
class ConstructionSiteDesc : public SpawnableObjectDesc {
public:
    // The records sit below the design database, so the building a site stands for is
    // found through this lookup, which the buildings feature installs.
    using BuildingLookup = std::function<std::shared_ptr<const BuildingDesc>(int32_t descId)>;
    static BuildingLookup FindBuilding;

    // What the own farmer plays when a site completes, with and without a tool in hand.
    engine::AnimationClipRef FarmerFinishWithToolAnimation;
    engine::AnimationClipRef FarmerFinishNoToolAnimation;

    std::string ViewType() const override { return "Tolvan.ConstructionSiteView"; }

    std::unique_ptr<DescState> GetDefaultDescState() const {
        return std::make_unique<ConstructionSiteDescState>();
    }
    // None when the text is not a JSON object.
    std::unique_ptr<DescState> ParseDescState(const std::string& text) const;

    // The worn-down or construction model of the building variant the site spawn names,
    // the finished model when that one is missing (warned); none for another spawn or
    // an unknown building or variant.
    engine::GameObject* GetOverrideModel(const protocol::ObjectSpawnModule& spawn) const override;
};

}  // namespace tolvan
