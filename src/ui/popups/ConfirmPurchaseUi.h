#pragma once

// Confirms a purchase; cancelling runs the caller's cancel action once the popup closed.

#include <functional>
#include <string_view>

#include "ui/popups/ConfirmPurchaseBasePopup.h"

namespace tolvan {

class ConfirmPurchaseUi : public ConfirmPurchaseBasePopup {
public:
    std::function<void()> cancelAction;

    ConfirmPurchaseUi() = default;
    // The action belongs to the original's caller.
    ConfirmPurchaseUi(const ConfirmPurchaseUi& other) : ConfirmPurchaseBasePopup(other) {}
    ConfirmPurchaseUi& operator=(const ConfirmPurchaseUi& other) {
        ConfirmPurchaseBasePopup::operator=(other);
        return *this;
    }

    // Registers "Tolvan.ConfirmPurchaseUi" (once).
    static void RegisterType();

    // Rows in owned/required mode; the keys are localized.
    void Setup(const Price& newPrice, std::string_view headerKey, std::string_view bodyKey,
               std::string_view okButtonKey, std::string_view cancelButtonKey, std::function<void()> confirm,
               std::function<void()> cancel, bool skipWithGems = false);

    bool Cancel() override;
};

}  // namespace tolvan
