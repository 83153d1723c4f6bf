#include "render/RenderFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterRender(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
