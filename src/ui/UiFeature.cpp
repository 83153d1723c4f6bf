#include "ui/UiFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterUi(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
