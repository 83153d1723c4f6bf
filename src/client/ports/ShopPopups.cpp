/*
 * Opens the shop's two popups on the current window manager. Both methods fetch it through one
 * helper, which logs an error naming the header key when there is none. The request ends there:
 * the purchase action is dropped and nothing is queued for later.
 */
#include "client/ports/ShopPopups.h"

#include <string>
#include <utility>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/NotificationPopup.h"

namespace tolvan {

namespace {

UiManager* WindowManager(std::string_view what) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) engine::Debug::LogError("Shop: there is no window manager to show " + std::string(what));
    return ui;
}

}  // namespace

void ShopPopups::OfferSubstitution(const Price& fullPrice, std::string_view headerKey, std::string_view bodyKey,
                                   std::string_view cancelKey, std::function<void()> purchaseAction) {
    if (UiManager* ui = WindowManager(headerKey)) {
        ConfirmPurchaseSubstitutionPopup::Offer(*ui, fullPrice, headerKey, bodyKey, cancelKey, std::move(purchaseAction));
    }
}

void ShopPopups::ShowNotice(std::string_view headerKey, std::string_view textKey, std::string_view okKey) {
    UiManager* ui = WindowManager(headerKey);
    if (ui == nullptr) return;
    // The views are copied into strings the callback owns, so it does not depend on the caller's
    // text still existing when it runs.
    ui->OpenElement<NotificationPopup>([header = std::string(headerKey), text = std::string(textKey),
                                        ok = std::string(okKey)](NotificationPopup& notice) {
        notice.Setup(header, text);
        notice.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen, ok);
    });
}

}  // namespace tolvan
