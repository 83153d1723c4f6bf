#include "quests/QuestsFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterQuests(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
