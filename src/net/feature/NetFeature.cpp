#include "net/feature/NetFeature.h"

#include "core/FeatureRegistry.h"
#include "net/feature/NetTypes.h"

namespace tolvan {

void RegisterNet(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterNetTypes);

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
