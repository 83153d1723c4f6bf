#include "npc/feature/NpcTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/records/CompanionDesc.h"

namespace tolvan {

void RegisterNpcTypes() {
    engine::TypeRegistry::Register<CompanionDesc>("Tolvan.CompanionDesc").Base<SpawnableObjectDesc>();
}

}  // namespace tolvan
