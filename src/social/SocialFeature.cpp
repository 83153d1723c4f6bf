#include "social/SocialFeature.h"

#include "core/FeatureRegistry.h"
#include "social/ui/SocialWindowTemplates.h"

namespace tolvan {

void RegisterSocial(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    // Window templates.
    registry.AddWindowTemplates(&RegisterSocialWindowTemplates);
}

}  // namespace tolvan
