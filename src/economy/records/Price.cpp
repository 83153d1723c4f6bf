/*
 * Queries and arithmetic on a price's list of desc-and-amount pairs. Amounts are widened to 64
 * bits for each sum, difference or product and then clamped back, so no step overflows on the way.
 * What the player owns comes from `Game`, while record types and premium values come from the
 * static data, and the methods that need that data have an answer ready for when it can't be
 * reached.
 */
#include "economy/records/Price.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/Game.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/PremiumValue.h"
#include "world/desc/DesignDBConstants.h"
#include "world/desc/ExchangeableDesc.h"
#include "world/desc/IStaticData.h"

namespace tolvan {

namespace {

// Callers must compute in 64 bits before passing the value in: a sum already wrapped in 32 bits
// could not be recognised here.
int32_t HeldInIntRange(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

Price Price::CreatePrice(const ExchangeableDesc& currency, int32_t amount) { return CreatePrice(currency.id, amount); }

Price Price::GetDeltaPriceFromOwned(const Price& price) {
    Price delta;
    for (const DescAmount& entry : price.entries) {
        // With 5 asked and 8 owned, missing is -3 and the entry is kept at 0; with 5 asked and 2
        // owned it is 3.
        const int64_t missing = int64_t{entry.amount} - Game::GetOwnedAmount(entry.descId);
        delta.entries.emplace_back(entry.descId, HeldInIntRange(std::max<int64_t>(missing, 0)));
    }
    return delta;
}

bool Price::ContainsOnlyCurrencies() const {
    IStaticData* data = IStaticData::Reach("Price");
    // Without static data no id can be shown to be a currency, so only the empty price still
    // passes.
    if (data == nullptr) return entries.empty();
    return std::all_of(entries.begin(), entries.end(), [data](const DescAmount& entry) {
        return data->IsOfTypeById<CurrencyDesc>(entry.descId);
    });
}

// One matching entry is enough, whatever its amount and whatever else the price contains.
bool Price::IsHardCurrencyPrice() const {
    return std::any_of(entries.begin(), entries.end(),
                       [](const DescAmount& entry) { return entry.descId == DesignDBConstants::CurrencyGemsDescId; });
}

int32_t Price::GetAmount(int32_t descId) const {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [descId](const DescAmount& entry) { return entry.descId == descId; });
    return found == entries.end() ? 0 : found->amount;
}

bool Price::IsEmpty() const {
    return std::none_of(entries.begin(), entries.end(), [](const DescAmount& entry) { return entry.amount > 0; });
}

void Price::Multiply(int32_t factor) {
    // Doubling 2,000,000,000 gives 2,147,483,647.
    for (DescAmount& entry : entries) entry.amount = HeldInIntRange(int64_t{entry.amount} * factor);
}

void Price::Add(const Price& other) {
    // Few entries: a linear search keeps the order without a second container.
    std::vector<DescAmount> merged = entries;
    // Adding {B 4, C 1} to {A 2, B 3} gives {A 2, B 7, C 1}. An id repeated in `other` finds the
    // entry appended for its first occurrence and is summed into it.
    for (const DescAmount& entry : other.entries) {
        const auto found = std::find_if(merged.begin(), merged.end(),
                                        [&entry](const DescAmount& held) { return held.descId == entry.descId; });
        if (found == merged.end()) merged.emplace_back(entry.descId, entry.amount);
        else found->amount = HeldInIntRange(int64_t{found->amount} + entry.amount);
    }
    entries = std::move(merged);
}

int32_t Price::GetReplacementCost() const {
    IStaticData* data = IStaticData::Reach("Price");
    float sum = 0.0f;
    if (data != nullptr) {
        for (const DescAmount& entry : entries) {
            if (const auto desc = data->GetById<ExchangeableDesc>(entry.descId))
                sum += PremiumValue::Of(*desc, entry.amount);
        }
    }
    // Fractions are summed before rounding: two entries worth 0.4 each cost 1 together, where
    // rounding each would make 2. Without static data the sum stays 0.
    return PremiumValue::RoundUp(sum);
}

std::string Price::ToString() const {
    std::string text = "[Price] (";
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += fmt::format("{}descId={} amount={}", i == 0 ? "" : ",", entries[i].descId, entries[i].amount);
    return text + ")";
}

}  // namespace tolvan
