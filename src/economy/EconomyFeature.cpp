#include "economy/EconomyFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterEconomy(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
