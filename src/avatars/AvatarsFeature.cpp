#include "avatars/AvatarsFeature.h"

#include "avatars/AvatarsTypes.h"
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
