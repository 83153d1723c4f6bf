/*
 * Describes the effect templates to the type registration, pairing each JSON key with the member
 * it fills. Plain templates go in through Object; members typed as ComponentTemplate go in through
 * Component, which also names the component class. No Container call is made, so these fields take
 * no part in the listing that UI containers offer.
 */
#include "world/visual/FxPrefabs.h"

#include "world/visual/VisualRecordFields.h"

namespace tolvan {

void FxPrefabs::RegisterType() {
    // The static's initialiser does the work once. Concurrent first callers wait for it, and if it
    // throws, the next call starts it again.
    static const bool registered = [] {
        // Keys are plain strings, so the compiler checks the member pointers but not the spelling
        // of a key or class name. Renaming a member leaves the key, and so the stored data,
        // unchanged.
        VisualRecordFields<FxPrefabs>("Tolvan.FxPrefabs")
            .Object("DiggingFx", &FxPrefabs::DiggingFx)
            .Object("DamageFx", &FxPrefabs::DamageFx)
            .Object("BuildingUpgradeFx", &FxPrefabs::BuildingUpgradeFx)
            .Object("ToolUpgradeFx", &FxPrefabs::ToolUpgradeFx)
            .Object("WalkpathTorus", &FxPrefabs::WalkpathTorus)
            .Object("WalkpathCross", &FxPrefabs::WalkpathCross)
            .Object("WalkpathBlob", &FxPrefabs::WalkpathBlob)
            .Object("WalkpathTorusLoop", &FxPrefabs::WalkpathTorusLoop)
            .Component("RainfallFx", &FxPrefabs::RainfallFx, "Engine.ParticleSystem")
            .Component("RainSplashesFx", &FxPrefabs::RainSplashesFx, "Engine.ParticleSystem")
            .Object("ChangeDressFx", &FxPrefabs::ChangeDressFx)
            .Component("PlantingIndicator", &FxPrefabs::PlantingIndicator, "Tolvan.PlantingIndicatorUi")
            .Object("SimpleWorldTextMessage", &FxPrefabs::SimpleWorldTextMessage)
            .Object("HarvestingIndicator", &FxPrefabs::HarvestingIndicator)
            .Object("BuildingRepairEffectSmall", &FxPrefabs::BuildingRepairEffectSmall)
            .Object("BuildingRepairEffectMedium", &FxPrefabs::BuildingRepairEffectMedium)
            .Object("BuildingRepairEffectBig", &FxPrefabs::BuildingRepairEffectBig)
            .Object("DecorationSpawnEffectSmall", &FxPrefabs::DecorationSpawnEffectSmall)
            .Object("DecorationSpawnEffectMedium", &FxPrefabs::DecorationSpawnEffectMedium)
            .Object("DecorationSpawnEffectBig", &FxPrefabs::DecorationSpawnEffectBig)
            .Object("BuffGems", &FxPrefabs::BuffGems)
            .Object("BuffEnergy", &FxPrefabs::BuffEnergy)
            .Component("ParticleCacheManager", &FxPrefabs::ParticleCacheManager, "Tolvan.FairParticleCacheManager")
            .Object("FarmExpansionUnlockedFx", &FxPrefabs::FarmExpansionUnlockedFx)
            .Object("AnimalSleepFx", &FxPrefabs::AnimalSleepFx)
            .Object("NpcTeleportationFx", &FxPrefabs::NpcTeleportationFx)
            .Object("ProductionBuildingInactiveFx", &FxPrefabs::ProductionBuildingInactiveFx);
        // The value only gives the static something to hold.
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
