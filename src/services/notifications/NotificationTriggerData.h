#pragma once

// The payloads of the game events that schedule reminders, as their posters send them:
// the building (construction) views post `BuildDurationRunning`, the production views
// `ProductionStarted`, the crafting views `CraftingUpdate`, the plots `CropPlantedClientside`.

#include <cstdint>
#include <optional>
#include <string>
#include <memory>
#include <vector>

#include "protocol/ProductionSlotModule.h"

namespace tolvan {

class BuildingDesc;
class ProductionBuildingDesc;

struct BuildDurationData {
    int32_t BuildingDescId = 0;
    std::string BuildingName;  // localized
    int64_t BuildDurationLeft = 0;
    std::shared_ptr<const ::tolvan::BuildingDesc> BuildingDesc;
};
using BuildDurationStartedEventData = BuildDurationData;

// The reminder reads the result and the duration; the slot and the building ride along for
// the event's other listeners.
struct ProductionStartedData {
    enum class ResultKind { Other, Material, Good };
    int32_t ResultItemDescId = 0;
    ResultKind Kind = ResultKind::Other;
    int64_t ProductionDurationMillis = 0;
    protocol::ProductionSlotModule Slot;
    std::shared_ptr<const ::tolvan::ProductionBuildingDesc> ProductionBuildingDesc;
};
using ProductionStartedEventData = ProductionStartedData;

struct CraftingUpdateData {
    int32_t BuildingDescId = 0;
    std::string BuildingName;  // localized
    // Per crafting slot the remaining cooldown (ms); none for a slot that is free.
    std::vector<std::optional<int64_t>> SlotCooldownRemainingMillis;
};

struct CropPlantedData {
    int32_t CropCycleDescId = 0;
    int32_t GrowDurationSeconds = 0;
};

// Energy restoring: how much comes back per interval.
struct EnergyRestoreRule {
    int32_t EnergyDescId = 0;
    int32_t RestoreAmount = 0;
    int64_t RestoreIntervalMillis = 0;
};

}  // namespace tolvan
