#include "avatars/feature/AvatarsFeature.h"

#include "avatars/feature/AvatarsTypes.h"
#include "avatars/ui/CharacterCreationUi.h"
#include "avatars/ui/CharacterNamePopupUi.h"
#include "avatars/ui/CharacterSelectionUi.h"
#include "core/FeatureRegistry.h"
#include "net/SystemMessageHandlers.h"
#include "tutorial/OpenUiAddonElement.h"
#include "ui/kernel/BindUiHolder.h"
#include "ui/kernel/UiCatalogue.h"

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
    registry.AddWindowHolders([] {
        BindUiHolder<CharacterSelectionUi>("CharacterSelectionUi", TOLVAN_UI_PREFAB_GETTER(Popups, CharacterSelectionUi));
    });
}

}  // namespace tolvan
