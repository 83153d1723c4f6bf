#pragma once

// How the item-offer dialog is set up: the target it offers for, its texts, how coins are
// reckoned for an item and amount, which items can be chosen and in what stack size, and
// what is done with the choice. No window of the client opens such a dialog yet.

#include <cstdint>
#include <functional>
#include <string>

#include "minigames/ui/OfferWizardResult.h"
#include "world/desc/ExchangeableDesc.h"

namespace tolvan {

struct OfferWizardConfig {
    int32_t targetIndex = 0;
    std::function<int32_t(const ExchangeableDesc& item, int32_t amount)> coinCalculus;
    std::function<void(const OfferWizardResult& result)> onItemSelected;
    bool showCoinButtons = true;
    std::string headerText;
    std::string notSelectableText;
    std::string startOfferText;
    std::function<int32_t(const ExchangeableDesc& item)> getItemStackSize;
    std::function<bool(const ExchangeableDesc& item)> canSelectItem;
};

}  // namespace tolvan
