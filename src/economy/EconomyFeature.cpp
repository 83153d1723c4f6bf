#include "economy/EconomyFeature.h"

#include "core/FeatureRegistry.h"
#include "economy/ui/EconomyWindowTemplates.h"

namespace tolvan {

void RegisterEconomy(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    // Window templates.
    registry.AddWindowTemplates(&RegisterEconomyWindowTemplates);
}

}  // namespace tolvan
