/*
 * Waits until every window it was asked for is showing, polling from Update after a first check on
 * activation. The global lock, if the step uses it, is held from activation until Check succeeds
 * or the step is deactivated while active.
 */
#include "tutorial/elements/WaitForUiOpenAddonElement.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/ui/CargoboardUi.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/ShownWindows.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapUi.h"

namespace tolvan {

using namespace tutorial_elements;

void WaitForUiOpenAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<WaitForUiOpenAddonElement>("Tolvan.WaitForUiOpenAddonElement")
            .Base<TutorialAddonElement>()
            .Field("LockAllWhileWaiting", &WaitForUiOpenAddonElement::LockAllWhileWaiting)
            .Field("waitForWorldMap", &WaitForUiOpenAddonElement::waitForWorldMap)
            .Field("waitForCargoboard", &WaitForUiOpenAddonElement::waitForCargoboard);
        return true;
    }();
    (void)registered;
}

void WaitForUiOpenAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (LockAllWhileWaiting) Locks().LockAll = true;
    uiIsOpen = false;
    Check();
}

void WaitForUiOpenAddonElement::Update() {
    // Once uiIsOpen is set the check stops, so a window that stays open does not advance the
    // tutorial again.
    if (IsActive() && !uiIsOpen) Check();
}

void WaitForUiOpenAddonElement::Check() {
    UiManager* ui = Game::UI().Get();
    // Each requested window must be open in the same check: with both flags set, the world map
    // alone is not enough. With neither set, the step finishes on activation. A missing UI manager
    // counts as "not open", so a requested window keeps the step waiting.
    if (waitForWorldMap && (ui == nullptr || !IsShown(ui->Catalogue().WorldMapUi))) return;
    if (waitForCargoboard && (ui == nullptr || !IsShown(ui->Catalogue().CargoboardUi))) return;
    uiIsOpen = true;
    // Released before Advance, so that a lock set by a following step stays in place.
    if (LockAllWhileWaiting) Locks().LockAll = false;
    Advance(*this);
}

void WaitForUiOpenAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive() && LockAllWhileWaiting) Locks().LockAll = false;
    TutorialAddonElement::OnElementDeactivated(addon);
}

void WaitForUiOpenAddonElement::Reset() {
    // Makes the step wait again on its next run, even if the window was found open before.
    uiIsOpen = false;
    ResetInternal();
}

}  // namespace tolvan
