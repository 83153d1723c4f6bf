#include "avatars/feature/AvatarsFeature.h"

#include "avatars/feature/AvatarsTypes.h"
#include "avatars/ui/CharacterNamePopupUi.h"
#include "core/FeatureRegistry.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void RegisterAvatars(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterAvatarsTypes);
    registry.AddViewHandlers(&RegisterAvatarsViewHandlers);

    // System-message handlers.

    // Scene hooks.

    // Windows.
    registry.AddWindowTemplates(
        [] { UiManager::RegisterContentTemplate<CharacterNamePopupUi>("CharacterNamePopupUi"); });

    (void)registry;
}

}  // namespace tolvan
