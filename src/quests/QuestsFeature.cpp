#include "quests/QuestsFeature.h"

#include "core/FeatureRegistry.h"
#include "quests/QuestsTypes.h"

namespace tolvan {

void RegisterQuests(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterQuestsTypes);

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
