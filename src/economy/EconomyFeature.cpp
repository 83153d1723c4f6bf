#include "economy/EconomyFeature.h"

#include "core/FeatureRegistry.h"
#include "economy/EconomyTypes.h"

namespace tolvan {

void RegisterEconomy(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterEconomyTypes);

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
