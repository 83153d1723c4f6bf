#pragma once

// The popups the production, crafting and farm-buff windows open: the purchase of missing
// ingredients, the purchase of a slot, the full storage and the premium-currency shop. The
// windows ask this port, so what they decide can be followed without the popups' screens;
// the default opens the window manager's popups.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "world/desc/DescAmount.h"

#include "economy/records/Price.h"

namespace tolvan {

class BaseWindow;

class ProductionPopups {
public:
    virtual ~ProductionPopups() = default;

    // The one in use; the window manager's popups unless a test installed its own.
    static ProductionPopups& Instance();
    // Replaces the one in use until Uninstall; null puts the default back.
    static void Install(ProductionPopups* popups);

    // The missing part of a price against premium currency ("crafting" keys).
    virtual void Substitution(const Price& missing, std::function<void()> purchase, BaseWindow* parent);
    // The confirmation of a bought slot ("buy_production_slot" keys).
    virtual void ConfirmSlotPurchase(const Price& price, std::function<void()> confirm);
    // The storage-full notice; its button runs `openStorage`.
    virtual void StorageFull(std::function<void()> openStorage);
    // The shop on its premium-currency tab.
    virtual void OpenPremiumShop();
    // A notice with one green button: header, body and button keys of one family.
    virtual void Simple(std::string_view headerKey, std::string_view bodyKey, std::string_view buttonKey,
                        std::function<void()> action);
    // The same notice with one item row per entry of `items` above its button.
    virtual void SimpleWithItems(std::string_view headerKey, std::string_view bodyKey, std::string_view buttonKey,
                                 const std::vector<DescAmount>& items, std::function<void()> action);
};

}  // namespace tolvan
