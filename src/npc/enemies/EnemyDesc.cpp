/*
 * Describes the enemy record to the type registry, on top of the fields that ActorDesc brings.
 */
#include "npc/enemies/EnemyDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

// The quoted keys stand apart from the member names: after renaming a member keep its key, or
// records written with it no longer match.
void EnemyDesc::RegisterType() {
    engine::TypeRegistry::Register<EnemyDesc>("Tolvan.EnemyDesc")
        .Base<ActorDesc>()
        .Field("idleMoveChance", &EnemyDesc::idleMoveChance)
        .Field("idleMoveRadius", &EnemyDesc::idleMoveRadius)
        .Field("aggroDistance", &EnemyDesc::aggroDistance)
        .Field("maxChaseDistance", &EnemyDesc::maxChaseDistance)
        .Field("attackDamage", &EnemyDesc::attackDamage)
        .Field("reactionText", &EnemyDesc::reactionText)
        .Field("attackAudioEvent", &EnemyDesc::attackAudioEvent);
}

}  // namespace tolvan
