/*
 * Describes the expansion record to the engine's type registry: its type name, its base and its
 * fields, each tied to a member by pointer.
 */
#include "engine/scene/TypeBuilder.h"
#include "world/records/FarmExpansionDesc.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void FarmExpansionDesc::RegisterType() {
    // The strings are independent of the C++ names, so renaming a member leaves them unchanged,
    // and a new member needs its own Field line.
    engine::TypeRegistry::Register<FarmExpansionDesc>("Tolvan.FarmExpansionDesc")
        .Base<SpawnableObjectDesc>()
        .Field("placeableAreaDescId", &FarmExpansionDesc::placeableAreaDescId)
        .Field("unlockDependencies", &FarmExpansionDesc::unlockDependencies)
        .Field("levelRequirement", &FarmExpansionDesc::levelRequirement)
        .Field("buildPrice", &FarmExpansionDesc::buildPrice)
        .Field("unlockRewards", &FarmExpansionDesc::unlockRewards)
        .Field("sourceDescId", &FarmExpansionDesc::sourceDescId)
        .Field("unlockablePersistentSpawners", &FarmExpansionDesc::unlockablePersistentSpawners);
}

}  // namespace tolvan
