#pragma once

// What the item-offer dialog hands back: the item chosen for a target, how many of it, and
// the coins asked in return.

#include <cstdint>
#include <memory>

#include "world/desc/ExchangeableDesc.h"

namespace tolvan {

struct OfferWizardResult {
    int32_t targetIndex = 0;
    int32_t itemAmount = 0;
    int32_t coinAmount = 0;
    std::shared_ptr<const ExchangeableDesc> selectedItem;
};

}  // namespace tolvan
