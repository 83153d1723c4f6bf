#include "services/ServicesFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterServices(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
