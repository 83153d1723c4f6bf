#include "npc/NpcFeature.h"

#include "core/FeatureRegistry.h"
#include "npc/NpcTypes.h"

namespace tolvan {

void RegisterNpc(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterNpcTypes);

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
