/*
 * Plain data for one tool at one level, with a default for its numbers and enums and two overrides
 * that answer queries of the LevelLockedDesc base. It holds no loading or upgrade logic of its
 * own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/records/Price.h"
#include "engine/assets/AssetRef.h"
#include "world/desc/LevelLockedDesc.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

// ToolDesc has a member with this same name, so inside the class the enum has to be written with
// its full scope.
enum class ToolParent : int32_t { ToolSocket = 0, Model = 1 };
enum class ToolImpactFxParent : int32_t { Character = 0, CustomToolTransform = 1 };

// One tool of a kind at a level.
class ToolDesc : public LevelLockedDesc {
public:
    std::string locaDescription;
    ::tolvan::ToolType toolType = ::tolvan::ToolType::NONE;
    int32_t toolLevel = 0;
    Price upgradePrice;
    float harvestDps = 0.0f;
    float coopMultiplier = 0.0f;
    // Art the tool names by reference; loaded by whoever shows the tool.
    engine::AssetRef FarmerAnimController;
    engine::AssetRef Model;
    engine::AssetRef DefaultImpactFx;
    engine::AssetRef UpgradeToolAnimation;
    ::tolvan::ToolParent ToolParent = ::tolvan::ToolParent::ToolSocket;
    std::string CustomInstantiationName;
    ToolImpactFxParent DefaultImpactFxParent = ToolImpactFxParent::Character;
    bool OnlyShowWhenUsed = false;
    std::string locaToolMissing;
    int32_t priority = 0;
    std::vector<int32_t> harvestableDescIds;

    // Returns a copy, so the caller's string does not change with the record.
    std::string LocaDescription() const override { return locaDescription; }
    // A constant answer: neither toolLevel nor any other field affects it.
    bool ShowInLevelUnlockScreen() const override { return false; }
};

}  // namespace tolvan
