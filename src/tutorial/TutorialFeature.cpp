#include "tutorial/TutorialFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterTutorial(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
