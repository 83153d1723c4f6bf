#include "buildings/BuildingsFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterBuildings(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
