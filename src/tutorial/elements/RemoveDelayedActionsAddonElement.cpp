/*
 * Drops the UI manager's delayed actions on activation or on deactivation, as executeOnDeactivate
 * decides, so one run of the step cleans at one end only.
 */
#include "tutorial/elements/RemoveDelayedActionsAddonElement.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

void Clean() {
    // Without a UI manager there is nothing to clean.
    if (UiManager* ui = Game::UI().Get()) ui->CleanDelayedActions();
}

}  // namespace

void RemoveDelayedActionsAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<RemoveDelayedActionsAddonElement>("Tolvan.RemoveDelayedActionsAddonElement")
            .Base<TutorialAddonElement>()
            .Field("executeOnDeactivate", &RemoveDelayedActionsAddonElement::executeOnDeactivate);
        return true;
    }();
    (void)registered;
}

void RemoveDelayedActionsAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (!executeOnDeactivate) Clean();
}

void RemoveDelayedActionsAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // The step must also be active: deactivating one that never ran leaves pending actions in
    // place.
    if (IsActive() && executeOnDeactivate) Clean();
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
