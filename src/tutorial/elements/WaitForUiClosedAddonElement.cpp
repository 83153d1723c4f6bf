/*
 * Polls a fixed set of windows, the window stack and the fullscreen building flag until none of
 * them is showing. Activation optionally takes the global lock and checks at once; after that
 * Update repeats the check while the step is active and unfinished. Check releases the lock and
 * advances, and deactivation releases it when the wait is cut short.
 */
#include "tutorial/elements/WaitForUiClosedAddonElement.h"

#include "buildings/UiBuildingView.h"
#include "buildings/placement/PlacementHandler.h"
#include "core/Game.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcDialogUi.h"
#include "production/ui/StorageUi.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/ShownWindows.h"
#include "tutorial/ui/TutorialGiftingUi.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"

namespace tolvan {

using namespace tutorial_elements;

namespace {

// One shown window is enough to block. A new window that neither goes on the stack nor sets the
// fullscreen flag has to be added here, or the step will finish while it is still open.
bool AnyBlockingWindowShown(UiManager& ui) {
    UiCatalogue& c = ui.Catalogue();
    return IsShown(c.PlayerLevelUpReworkedUi) || IsShown(c.TutorialWorldMapUi) || IsShown(c.TutorialQuestLogUi) ||
           IsShown(c.StorageUi) || IsShown(c.PlacementHandler) || IsShown(c.NpcDialogUi) ||
           !ui.WindowsStackManager().IsStackEmpty() || UiBuildingView::IsFullscreenUiShown;
}

}  // namespace

void WaitForUiClosedAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<WaitForUiClosedAddonElement>("Tolvan.WaitForUiClosedAddonElement")
            .Base<TutorialAddonElement>()
            .Field("LockAllWhileWaiting", &WaitForUiClosedAddonElement::LockAllWhileWaiting);
        return true;
    }();
    (void)registered;
}

void WaitForUiClosedAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (LockAllWhileWaiting) Locks().LockAll = true;
    uiIsClosed = false;
    // If nothing is open, the step finishes within its own activation.
    Check();
}

void WaitForUiClosedAddonElement::Update() {
    if (IsActive() && !uiIsClosed) Check();
}

void WaitForUiClosedAddonElement::Check() {
    UiManager* ui = Game::UI().Get();
    // With no UI manager there can be no window in the way, so the step counts as finished.
    if (ui != nullptr && AnyBlockingWindowShown(*ui)) return;
    if (LockAllWhileWaiting) Locks().LockAll = false;
    uiIsClosed = true;
    // Comes last: the lock is already released and the step already reports itself finished when
    // the tutorial moves on.
    Advance(*this);
}

void WaitForUiClosedAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive() && LockAllWhileWaiting) Locks().LockAll = false;
    TutorialAddonElement::OnElementDeactivated(addon);
}

void WaitForUiClosedAddonElement::Reset() {
    // Cleared so that a repeated run does not report the result of the earlier one.
    uiIsClosed = false;
    ResetInternal();
}

}  // namespace tolvan
