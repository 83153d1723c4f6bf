#include "production/ProductionFeature.h"

#include "core/FeatureRegistry.h"
#include "production/ProductionTypes.h"

namespace tolvan {

void RegisterProduction(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterProductionTypes);

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
