/*
 * Disables the refill buttons of the player status display on activation and enables them again
 * when an active step ends. The change is made once each way and no earlier button state is
 * stored.
 */
#include "tutorial/elements/HideEnergyBarRefillAddonElement.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/hud/PlayerStatusUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

// Does nothing when the window manager or the status display does not exist, and does not try
// again later.
void SetRefillButtonsEnabled(bool enabled) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    if (PlayerStatusUi* status = ui->Catalogue().PlayerStatusUi.Instance().Get())
        status->SetRefillButtonsEnabled(enabled);
}

}  // namespace

void HideEnergyBarRefillAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<HideEnergyBarRefillAddonElement>("Tolvan.HideEnergyBarRefillAddonElement")
            .Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

void HideEnergyBarRefillAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    SetRefillButtonsEnabled(false);
}

void HideEnergyBarRefillAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // A step that is not active leaves the buttons alone, so it cannot undo what another step has
    // disabled.
    if (IsActive()) SetRefillButtonsEnabled(true);
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
