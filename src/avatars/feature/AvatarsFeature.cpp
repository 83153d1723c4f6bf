#include "avatars/feature/AvatarsFeature.h"

#include "avatars/feature/AvatarsTypes.h"
#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterAvatars(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterAvatarsTypes);
    registry.AddViewHandlers(&RegisterAvatarsViewHandlers);

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
