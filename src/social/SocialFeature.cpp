#include "social/SocialFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterSocial(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
