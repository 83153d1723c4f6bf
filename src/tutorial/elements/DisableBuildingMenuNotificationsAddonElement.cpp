/*
 * Finds the build menu through the UI catalogue and deactivates the game object of each
 * notification badge returned from its children. It runs once per activation, and this class does
 * not switch the badges back on.
 */
#include "tutorial/elements/DisableBuildingMenuNotificationsAddonElement.h"

#include "buildings/ui/BuildingMenuUi.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/NotificationBadge.h"

namespace tolvan {

void DisableBuildingMenuNotificationsAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<DisableBuildingMenuNotificationsAddonElement>(
            "Tolvan.DisableBuildingMenuNotificationsAddonElement")
            .Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

void DisableBuildingMenuNotificationsAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    UiManager* ui = Game::UI().Get();
    BuildingMenuUi* menu = ui != nullptr ? ui->Catalogue().BuildingMenuUi.Instance() : nullptr;
    // Without a UI manager or a menu instance there are no badges to hide, and the step does not
    // wait for the menu to be created later.
    if (menu == nullptr) return;
    for (NotificationBadge* badge : menu->GetComponentsInChildren<NotificationBadge>(true))
        badge->gameObject()->SetActive(false);
}

}  // namespace tolvan
