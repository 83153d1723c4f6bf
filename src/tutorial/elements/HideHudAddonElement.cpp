/*
 * Turns the head-up display off on activation, with a list of element types to spare, and turns it
 * on again when an active step ends. The list is built from the keep flags at the moment of
 * activation, so changing a flag later has no effect on a display already hidden.
 */
#include "tutorial/elements/HideHudAddonElement.h"

#include "core/Game.h"
#include "economy/ui/PlayerLevelUpBarUi.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/hud/BuildingButtonUi.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/hud/OnScreenQuests.h"
#include "ui/hud/OptionsButtonHud.h"
#include "ui/hud/OrderboardHUDButton.h"
#include "ui/hud/PlayerStatusUi.h"
#include "ui/hud/StorageButtonUi.h"
#include "ui/hud/WardrobeButtonUi.h"
#include "ui/kernel/UiFadeContainer.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapButtonUi.h"

namespace tolvan {

void HideHudAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = HideHudAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.HideHudAddonElement")
            .Base<TutorialAddonElement>()
            .Field("keepBubbles", &E::keepBubbles)
            .Field("keepEnergyBar", &E::keepEnergyBar)
            .Field("keepLevelBar", &E::keepLevelBar)
            .Field("keepWorldMapButton", &E::keepWorldMapButton)
            .Field("keepOnScreenQuestLog", &E::keepOnScreenQuestLog)
            .Field("keepBuildButton", &E::keepBuildButton)
            .Field("keepCurrencies", &E::keepCurrencies)
            .Field("keepStorageButton", &E::keepStorageButton)
            .Field("keepOrderboard", &E::keepOrderboard)
            .Field("keepOptionsButton", &E::keepOptionsButton)
            .Field("keepCustomizationButton", &E::keepCustomizationButton);
        return true;
    }();
    (void)registered;
}

// Maps each set flag to the type of its display class. With only keepEnergyBar and keepCurrencies
// set, the result holds PlayerStatusUi and CurrenciesUi in that order; with no flag set it is
// empty and nothing is spared. A new keep flag needs a line here as well as its registered field.
std::vector<std::type_index> HideHudAddonElement::KeptTypes() const {
    std::vector<std::type_index> kept;
    const auto keep = [&kept](bool flag, std::type_index type) {
        if (flag) kept.push_back(type);
    };
    // The bubbles are kept through the type of their fade container, not through a class of their
    // own.
    keep(keepBubbles, typeid(UiFadeContainer));
    keep(keepEnergyBar, typeid(PlayerStatusUi));
    keep(keepLevelBar, typeid(PlayerLevelUpBarUi));
    keep(keepBuildButton, typeid(BuildingButtonUi));
    keep(keepOnScreenQuestLog, typeid(OnScreenQuests));
    keep(keepWorldMapButton, typeid(WorldMapButtonUi));
    keep(keepCurrencies, typeid(CurrenciesUi));
    keep(keepStorageButton, typeid(StorageButtonUi));
    keep(keepOrderboard, typeid(OrderboardHUDButton));
    keep(keepOptionsButton, typeid(OptionsButtonHud));
    keep(keepCustomizationButton, typeid(WardrobeButtonUi));
    return kept;
}

void HideHudAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Without a window manager the display is left as it is, and the step is active all the same.
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(false, KeptTypes());
}

void HideHudAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // Only an active step turns the display on, so one that was not reached does not end the
    // hiding done by another. No list is passed here: the call is for the display as a whole.
    if (IsActive())
        if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true);
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
