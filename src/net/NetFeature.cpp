#include "net/NetFeature.h"

#include "core/FeatureRegistry.h"
#include "net/NetTypes.h"

namespace tolvan {

void RegisterNet(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterNetTypes);

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
