#pragma once

// Confirms spending a price; when it cannot be paid, OK runs the caller's not-affordable
// action (typically the substitution popup) and never opens the shop.

#include <functional>
#include <string_view>

#include "engine/math/Math.h"
#include "ui/popups/ConfirmPurchaseBasePopup.h"

namespace tolvan {

class ConfirmSpendUi : public ConfirmPurchaseBasePopup {
public:
    engine::Color affordableAmountColor = engine::Color::white;
    engine::Color missingAmountColor = engine::Color::red;
    std::function<void()> notAffordableAction;

    ConfirmSpendUi() = default;
    // The action belongs to the original's caller.
    ConfirmSpendUi(const ConfirmSpendUi& other)
        : ConfirmPurchaseBasePopup(other),
          affordableAmountColor(other.affordableAmountColor),
          missingAmountColor(other.missingAmountColor) {}
    ConfirmSpendUi& operator=(const ConfirmSpendUi& other) {
        if (this == &other) return *this;
        ConfirmPurchaseBasePopup::operator=(other);
        affordableAmountColor = other.affordableAmountColor;
        missingAmountColor = other.missingAmountColor;
        return *this;
    }

    // Registers "Tolvan.ConfirmSpendUi" (once).
    static void RegisterType();

    // Rows in owned/required mode; `cancelButtonKey` is not used (the caption stays).
    void Setup(const Price& newPrice, std::string_view headerKey, std::string_view bodyKey,
               std::string_view okButtonKey, std::string_view cancelButtonKey, std::function<void()> confirm,
               std::function<void()> notAffordable, bool skipWithGems = false);

    engine::Color AffordableAmountColor() const override { return affordableAmountColor; }
    engine::Color MissingAmountColor() const override { return missingAmountColor; }
    void OnNotAffordableConfirm() override;
};

}  // namespace tolvan
