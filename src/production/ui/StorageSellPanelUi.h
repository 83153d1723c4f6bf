#pragma once

// The panel beside a stack that may be sold from the storage: how many to sell (half the
// stack to start, within 1 and the stack) and what they bring; selling asks the server, and
// the storage and wallet change with its answer, nothing is predicted.

#include <cstdint>

#include "production/ui/StorageInfoPanelUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class StorageSellPanelUi : public StorageInfoPanelUi {
public:
    // Registers "Tolvan.StorageSellPanelUi" (once).
    static void RegisterType();

    void Awake() override;
    void Show(const Item& shown, TooltipSide side) override;
    void UpdateSellAmount(int32_t amount);
    void OnAmountIncrease();
    void OnAmountDecrease();
    void SellItem();

    engine::Handle<TolvanButton> buttonPlus;
    engine::Handle<TolvanButton> buttonMinus;
    engine::Handle<TolvanButton> buttonSell;
    engine::Handle<TolvanText> labelAmount;
    engine::Handle<TolvanText> labelPrice;
    int32_t sellAmount = 0;
};

}  // namespace tolvan
