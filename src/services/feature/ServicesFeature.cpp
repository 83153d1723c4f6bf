#include "services/feature/ServicesFeature.h"

#include "core/FeatureRegistry.h"
#include "services/feature/ServicesTypes.h"

namespace tolvan {

void RegisterServices(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterServicesTypes);

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
