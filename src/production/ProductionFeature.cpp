#include "production/ProductionFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterProduction(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
