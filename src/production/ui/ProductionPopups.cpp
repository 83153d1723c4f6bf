/*
 * Opens the default popups of the production windows through the UI manager, and lets another
 * implementation take their place. Callers go through Instance, which prefers the installed object
 * to the built-in one. Without a UI manager the popup methods return silently and their callbacks
 * are not run, so callers must not count on an answer.
 */
#include "production/ui/ProductionPopups.h"

#include "core/Game.h"
#include "economy/ui/ShopUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ConfirmPurchaseUi.h"
#include "ui/popups/NotificationPopup.h"

namespace tolvan {

namespace {

// Returns a reference to the pointer, so Install can write through it and Instance can read it.
ProductionPopups*& Installed() {
    static ProductionPopups* installed = nullptr;
    return installed;
}

// Same value as ProductionQueueUi::PremiumCurrencyDescId, which the skip button checks the wallet
// against; change both together.
constexpr int32_t PremiumCurrencyDescId = 50002;

}  // namespace

ProductionPopups& ProductionPopups::Instance() {
    static ProductionPopups windowManagers;
    return Installed() != nullptr ? *Installed() : windowManagers;
}

// Stores the bare pointer without taking ownership; the object must outlive its time as the
// installed one.
void ProductionPopups::Install(ProductionPopups* popups) { Installed() = popups; }

void ProductionPopups::Substitution(const Price& missing, std::function<void()> purchase, BaseWindow* parent) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ConfirmPurchaseSubstitutionPopup::Offer(*ui, missing, "popup.confirmpurchasesubstitution.crafting.header",
                                            "popup.confirmpurchasesubstitution.crafting.message",
                                            "popup.confirmpurchasesubstitution.crafting.cancel", std::move(purchase),
                                            parent);
}

void ProductionPopups::ConfirmSlotPurchase(const Price& price, std::function<void()> confirm) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The lambda captures the arguments by reference and moves `confirm` out, so it has to run
    // once and before this method returns.
    ui->OpenElement<ConfirmPurchaseUi>([&](ConfirmPurchaseUi& popup) {
        popup.Setup(price, "popup.confirmpurchase.buy_production_slot.header",
                    "popup.confirmpurchase.buy_production_slot.text", "popup.confirmpurchase.buy_production_slot.ok",
                    "popup.confirmpurchase.buy_production_slot.cancel", std::move(confirm), {}, true);
    });
}

// Goes through the virtual Simple and from there to SimpleWithItems, so a subclass overriding only
// the latter receives all three kinds of notice.
void ProductionPopups::StorageFull(std::function<void()> openStorage) {
    Simple("storage.full.popup.header", "storage.full", "storage.full.popup.ok", std::move(openStorage));
}

void ProductionPopups::OpenPremiumShop() { ShopUi::OpenTab(PremiumCurrencyDescId); }

void ProductionPopups::Simple(std::string_view headerKey, std::string_view bodyKey, std::string_view buttonKey,
                              std::function<void()> action) {
    SimpleWithItems(headerKey, bodyKey, buttonKey, {}, std::move(action));
}

void ProductionPopups::SimpleWithItems(std::string_view headerKey, std::string_view bodyKey, std::string_view buttonKey,
                                       const std::vector<DescAmount>& items, std::function<void()> action) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->OpenElement<NotificationPopup>([&](NotificationPopup& popup) {
        popup.Setup(headerKey, bodyKey);
        for (const DescAmount& item : items) popup.SetupNewItem(item);
        popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen, buttonKey, std::move(action));
    });
}

}  // namespace tolvan
