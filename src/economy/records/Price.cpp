#include "economy/records/Price.h"

#include <algorithm>

#include "economy/records/CurrencyDesc.h"
#include "world/desc/DesignDBConstants.h"
#include "world/desc/IStaticData.h"

namespace tolvan {

bool Price::ContainsOnlyCurrencies() const {
    IStaticData* data = IStaticData::Reach("Price");
    if (data == nullptr) return entries.empty();
    return std::all_of(entries.begin(), entries.end(), [data](const DescAmount& entry) {
        return data->IsOfTypeById<CurrencyDesc>(entry.descId);
    });
}

bool Price::IsHardCurrencyPrice() const {
    return std::any_of(entries.begin(), entries.end(),
                       [](const DescAmount& entry) { return entry.descId == DesignDBConstants::CurrencyGemsDescId; });
}

}  // namespace tolvan
