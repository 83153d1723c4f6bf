/*
 * Puts the settings, news and voucher windows in the window manager's queue and answers whether
 * there is news at all.
 */
#include "client/ports/DeepLinkWindows.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "social/WhatsNew.h"
#include "social/ui/NewsPopup.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/VoucherPopupUi.h"
#include "ui/settings/SettingsUi.h"

namespace tolvan {

namespace {

// Without a window manager the request is logged and dropped, not kept for later.
template <typename Window>
void Queue() {
    if (UiManager* ui = Game::UI().Get()) {
        ui->EnqueueUiElement<Window>({});
    } else {
        engine::Debug::LogWarning("HandleDeepLinkDestinations: no window manager to queue the window on");
    }
}

}  // namespace

void DeepLinkWindows::QueueSettings() { Queue<SettingsUi>(); }

bool DeepLinkWindows::HasAnyNews() { return Game::WhatsNew().HasAnyNews(); }

// Does not ask HasAnyNews() itself, so a caller that wants no popup without news has to ask first.
void DeepLinkWindows::QueueNews() { Queue<NewsPopup>(); }

void DeepLinkWindows::QueueVoucher() { Queue<VoucherPopupUi>(); }

}  // namespace tolvan
