#pragma once

#include "world/desc/IconDesc.h"

namespace tolvan {

// Something that can be counted in storage or a wallet, bought and sold.
class ExchangeableDesc : public IconDesc {
public:
    float replacementCost = 0.0f;  // premium currency per unit
    float baseSellPrice = 0.0f;
};

}  // namespace tolvan
