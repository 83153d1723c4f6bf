#include "npc/NpcFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterNpc(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
