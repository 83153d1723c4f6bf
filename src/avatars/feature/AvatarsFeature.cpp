#include "avatars/feature/AvatarsFeature.h"

#include "avatars/feature/AvatarsTypes.h"
#include "avatars/ui/CharacterCreationUi.h"
#include "avatars/ui/CharacterNamePopupUi.h"
#include "avatars/ui/CharacterSelectionUi.h"
#include "core/FeatureRegistry.h"
#include "net/SystemMessageHandlers.h"
#include "tutorial/OpenUiAddonElement.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void RegisterAvatars(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterAvatarsTypes);
    registry.AddViewHandlers(&RegisterAvatarsViewHandlers);

    // System-message handlers: a new player's first login shows the character selection.
    SystemMessageHandlers::Hooks().SetupCharacterCreationUi = [] { CharacterSelectionUi::SetupCharacterCreationUi(); };
    // The new player's tutorial shapes the chosen character in the creation window.
    OpenUiAddonElement::CharacterCreationOpener() = [] { CharacterCreationUi::CreateAndOpen(); };

    // Scene hooks.

    // Windows.
    registry.AddWindowTemplates(
        [] {
            UiManager::RegisterContentTemplate<CharacterNamePopupUi>("CharacterNamePopupUi");
            UiManager::RegisterContentTemplate<CharacterSelectionUi>("CharacterSelectionUi");
            UiManager::RegisterContentTemplate<CharacterCreationUi>("CharacterCreationUi");
        });

    (void)registry;
}

}  // namespace tolvan
