/*
 * Holds the effect templates as plain public data, filled through the fields that RegisterType
 * describes. Members are engine::Template where any object will do, and ComponentTemplate where
 * the registration also names a component class.
 */
#pragma once

// The visual database's effect templates: digging, damage and upgrade effects, walk-path markers, weather, planting and
// repair indicators and the particle cache.

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "world/assets/ComponentTemplate.h"

namespace tolvan {

class FxPrefabs {
public:
    engine::Template DiggingFx;
    engine::Template DamageFx;
    engine::Template BuildingUpgradeFx;
    engine::Template ToolUpgradeFx;
    engine::Template WalkpathTorus;
    engine::Template WalkpathCross;
    engine::Template WalkpathBlob;
    engine::Template WalkpathTorusLoop;
    // Registered with the particle system class, as is the splash template below.
    ComponentTemplate RainfallFx;
    ComponentTemplate RainSplashesFx;
    engine::Template ChangeDressFx;
    ComponentTemplate PlantingIndicator;
    engine::Template SimpleWorldTextMessage;
    engine::Template HarvestingIndicator;
    engine::Template BuildingRepairEffectSmall;
    engine::Template BuildingRepairEffectMedium;
    engine::Template BuildingRepairEffectBig;
    engine::Template DecorationSpawnEffectSmall;
    engine::Template DecorationSpawnEffectMedium;
    engine::Template DecorationSpawnEffectBig;
    engine::Template BuffGems;
    engine::Template BuffEnergy;
    // The class registered for it is Tolvan.FairParticleCacheManager, which differs from the
    // member's name.
    ComponentTemplate ParticleCacheManager;
    engine::Template FarmExpansionUnlockedFx;
    engine::Template AnimalSleepFx;
    engine::Template NpcTeleportationFx;
    engine::Template ProductionBuildingInactiveFx;
    // A new member also needs a line in this method's chain, or no registered key fills it.
    static void RegisterType();
};

}  // namespace tolvan
