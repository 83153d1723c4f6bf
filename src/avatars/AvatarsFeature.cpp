#include "avatars/AvatarsFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterAvatars(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
