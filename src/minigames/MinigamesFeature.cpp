#include "minigames/MinigamesFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterMinigames(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
