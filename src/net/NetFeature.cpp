#include "net/NetFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterNet(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
