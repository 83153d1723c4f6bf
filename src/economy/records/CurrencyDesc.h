#pragma once

#include <string>

#include "world/desc/ExchangeableDesc.h"

namespace tolvan {

// One currency of the wallet.
class CurrencyDesc : public ExchangeableDesc {
public:
    std::string locaDescription;

    std::string LocaDescription() const override { return locaDescription; }
};

}  // namespace tolvan
