#include "economy/records/Price.h"

#include <algorithm>

#include "economy/records/CurrencyDesc.h"
#include "economy/Wallet.h"
#include "world/design/DesignDB.h"
#include "world/views/FrontEnd.h"

namespace tolvan {

bool Price::ContainsOnlyCurrencies() const {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return entries.empty();
    return std::all_of(entries.begin(), entries.end(), [frontEnd](const DescAmount& entry) {
        return frontEnd->DesignDB().IsOfTypeById<CurrencyDesc>(entry.descId);
    });
}

bool Price::IsHardCurrencyPrice() const {
    return std::any_of(entries.begin(), entries.end(),
                       [](const DescAmount& entry) { return entry.descId == Wallet::HardCurrencyDescId; });
}

}  // namespace tolvan
