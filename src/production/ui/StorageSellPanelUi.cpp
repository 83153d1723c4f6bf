/*
 * Lets the player choose how many items of a stack to sell and sends that choice to the server.
 * Show picks a starting amount, the plus and minus buttons move it by one, and these changes go
 * through UpdateSellAmount, which keeps sellAmount and both labels in step. SellItem then reads
 * sellAmount and the panel's item, so a stack has to be shown first.
 */
#include "production/ui/StorageSellPanelUi.h"

#include <cmath>
#include <string>

#include "core/ModuleSender.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiPresenter.h"
#include "protocol/SellItemRequestModule.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

void StorageSellPanelUi::RegisterType() {
    static const bool registered = [] {
        StorageInfoPanelUi::RegisterType();
        engine::TypeRegistry::Register<StorageSellPanelUi>("Tolvan.StorageSellPanelUi")
            .Base<StorageInfoPanelUi>()
            .Field("buttonPlus", &StorageSellPanelUi::buttonPlus)
            .Field("buttonMinus", &StorageSellPanelUi::buttonMinus)
            .Field("buttonSell", &StorageSellPanelUi::buttonSell)
            .Field("labelAmount", &StorageSellPanelUi::labelAmount)
            .Field("labelPrice", &StorageSellPanelUi::labelPrice);
        return true;
    }();
    (void)registered;
}

void StorageSellPanelUi::Awake() {
    // The listeners hold a handle instead of a raw pointer and look the panel up on each click, so
    // a click after it is gone does nothing.
    const engine::Handle<StorageSellPanelUi> self(this);
    if (TolvanButton* plus = buttonPlus.Get())
        plus->AddListener([self] {
            if (StorageSellPanelUi* panel = self.Get()) panel->OnAmountIncrease();
        });
    if (TolvanButton* minus = buttonMinus.Get())
        minus->AddListener([self] {
            if (StorageSellPanelUi* panel = self.Get()) panel->OnAmountDecrease();
        });
    if (TolvanButton* sell = buttonSell.Get())
        sell->AddListener([self] {
            if (StorageSellPanelUi* panel = self.Get()) panel->SellItem();
        });
}

void StorageSellPanelUi::Show(const Item& shown, TooltipSide side) {
    if (!ShowItem(shown, side)) return;
    // Halving a single item would give 0, so 1 is chosen directly; a stack of 7 starts at 3.
    UpdateSellAmount(item.StackSize == 1 ? 1 : item.StackSize / 2);
}

void StorageSellPanelUi::UpdateSellAmount(int32_t amount) {
    sellAmount = amount;
    if (TolvanText* label = labelAmount.Get()) label->SetText("x" + std::to_string(amount));
    const float each = item.Desc != nullptr ? item.Desc->baseSellPrice : 0.0f;
    // lround takes halves away from zero: 5 items at 0.5 make 2.5 and show as 3. Without a Desc
    // the price is 0.
    const auto price = static_cast<int64_t>(std::lround(each * static_cast<float>(amount)));
    if (TolvanText* label = labelPrice.Get()) label->SetText(std::to_string(price));
}

void StorageSellPanelUi::OnAmountIncrease() {
    if (sellAmount + 1 <= item.StackSize) UpdateSellAmount(sellAmount + 1);
}

void StorageSellPanelUi::OnAmountDecrease() {
    if (sellAmount - 1 >= 1) UpdateSellAmount(sellAmount - 1);
}

void StorageSellPanelUi::SellItem() {
    // No request goes out without a described item and a positive amount.
    if (item.Desc == nullptr || sellAmount <= 0) return;
    ModuleSender::SendToServer(protocol::SellItemRequestModule(item.Desc->id, sellAmount));
    engine::UiPresenter::Notice("Sells " + std::to_string(sellAmount) + " " + item.Desc->name + " from the storage");
    Hide();
}

}  // namespace tolvan
