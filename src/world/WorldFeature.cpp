#include "world/WorldFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterWorld(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
