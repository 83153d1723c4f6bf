#pragma once

// One cost row of the upgrade confirmation: the owned and the required amount, a check mark
// once enough is owned, and the desc's description while the row is held.

#include <cstdint>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/ExchangeableDesc.h"

namespace tolvan {

class UpgradeCostItemUi : public BaseUi {
public:
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Image> backer;
    engine::Handle<TolvanText> amountText;
    // Without behaviour.
    engine::Handle<TolvanButton> buyWithCurrencyButton;
    engine::Handle<engine::GameObject> checkmark;
    std::shared_ptr<const ExchangeableDesc> currencyDesc;

    // Registers "Tolvan.UpgradeCostItemUi" (once).
    static void RegisterType();

    void Setup(int32_t currencyId, int32_t requiredAmount);
};

}  // namespace tolvan
