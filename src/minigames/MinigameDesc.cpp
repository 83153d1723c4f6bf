/*
 * Describes two record types to the type registry, naming every field so that a record can be
 * filled by name. The spawn entry comes first because the second record holds a vector of it.
 */
#include "minigames/MinigameDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void MinigameDesc::RegisterType() {
    engine::TypeRegistry::Register<MinigameSpawnEntry>("Tolvan.MinigameSpawnEntry")
        .Field("areaDescId", &MinigameSpawnEntry::areaDescId)
        .Field("actorDescId", &MinigameSpawnEntry::actorDescId)
        .Field("amount", &MinigameSpawnEntry::amount);
    engine::TypeRegistry::Register<MinigameDesc>("Tolvan.MinigameDesc")
        .Base<LevelLockedDesc>()
        .Field("questDescId", &MinigameDesc::questDescId)
        .Field("cooldown", &MinigameDesc::cooldown)
        .Field("spawnEntries", &MinigameDesc::spawnEntries)
        .Field("locaBubbleTexts", &MinigameDesc::locaBubbleTexts);
}

}  // namespace tolvan
