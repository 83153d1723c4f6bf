/*
 * Gives the window manager its bubbles, particle cache, notification popup, tooltip and
 * upper-right menu, and keeps no state itself. Raising and restoring the menu form a pair: the
 * number the first returns is what the second needs.
 */
#include "client/ports/WindowManagerParts.h"

#include <utility>

#include "engine/app/Log.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/icons/FairParticleCacheManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

std::shared_ptr<BubbleManager> WindowManagerParts::CreateBubbleManager() { return std::make_shared<BubbleManager>(); }

void WindowManagerParts::ClearBubbles(BubbleManager& bubbles) { bubbles.Clear(); }

FairParticleCacheManager* WindowManagerParts::ParticleCacheManager(UiManager& ui) {
    return ui.Catalogue().ParticleCacheManager.Instance().Get();
}

void WindowManagerParts::OpenNotificationPopup(UiManager& ui, NotificationPopupRequest request) {
    // The callback borrows `request`, which lives only until this method returns, and moves
    // OnConfirm out of it, so it has to run once, within this call.
    ui.OpenElement<NotificationPopup>([&request](NotificationPopup& popup) {
        popup.Setup(request.HeaderKey, request.BodyKey);
        // An empty key leaves its button out; without a ConfirmKey, OnConfirm is dropped as well.
        if (!request.CancelKey.empty()) {
            popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonRed, request.CancelKey);
        }
        if (!request.ConfirmKey.empty()) {
            popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonBlue, request.ConfirmKey,
                                 std::move(request.OnConfirm));
        }
    });
}

void WindowManagerParts::CloseTooltip(UiManager& ui) {
    if (TooltipUi* tooltip = ui.FindCachedUiElement<TooltipUi>()) tooltip->Close();
}

// IsCreated is asked first, so a menu that has not been made is left alone and the answer is -1.
int WindowManagerParts::RaiseUpperRightHudMenu(UiManager& ui) {
    LazyUiInstance<HUDMenuUi>& menu = ui.Catalogue().MenuUpperRight;
    HUDMenuUi* existing = menu.IsCreated() ? menu.NonCreateInstance().Get() : nullptr;
    return existing != nullptr ? existing->BringToFront() : -1;
}

void WindowManagerParts::RestoreUpperRightHudMenu(UiManager& ui, int index) {
    LazyUiInstance<HUDMenuUi>& menu = ui.Catalogue().MenuUpperRight;
    HUDMenuUi* existing = menu.IsCreated() ? menu.NonCreateInstance().Get() : nullptr;
    // Index 0 is a valid place; a negative one, such as the -1 of a raise that found no menu, is
    // ignored.
    if (index >= 0 && existing != nullptr) existing->Restore(index);
}

}  // namespace tolvan
