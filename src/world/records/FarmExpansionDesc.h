#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/records/Price.h"
#include "world/desc/DescAmount.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/records/ObjectSpawnerData.h"

namespace tolvan {

// A plot of land around the farm that the player unlocks; the server spawns it while it is
// still locked and removes it (softly) once unlocked.
class FarmExpansionDesc : public SpawnableObjectDesc {
public:
    static void RegisterType();

    // The placeable area the expansion adds to the farm.
    int32_t placeableAreaDescId = 0;
    // Expansions that must be unlocked first.
    std::vector<int32_t> unlockDependencies;
    int32_t levelRequirement = 0;
    Price buildPrice;
    // Granted by the server's reward flow.
    std::vector<DescAmount> unlockRewards;
    int32_t sourceDescId = 0;
    // What appears with the unlock; the server spawns it, the client only carries it.
    std::vector<PersistentObjectSpawnerData> unlockablePersistentSpawners;

    std::string ViewType() const override { return "Tolvan.FarmExpansionView"; }
};

}  // namespace tolvan
