#include "ui/UiFeature.h"

#include "core/FeatureRegistry.h"
#include "ui/UiWindowTemplates.h"

namespace tolvan {

void RegisterUi(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    // Window templates.
    registry.AddWindowTemplates(&RegisterUiWindowTemplates);
}

}  // namespace tolvan
