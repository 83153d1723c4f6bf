// The registry's economy queries live with the models they read.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "core/Game.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/Energy.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/Price.h"
#include "economy/UnlockInventory.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "production/Storage.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

bool Game::IsUnlocked(int32_t descId) { return UnlockInventory().Has(descId); }

// Looks the id up in the design data and lets the type of the desc choose the source: wallet, item
// storage or energy. An unknown id or any other type counts as 0 owned, so a price asking for a
// positive amount of it is not affordable.
int32_t Game::GetOwnedAmount(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) {
        engine::Debug::LogErrorFormat("GetOwnedAmount({}) before the front end exists", descId);
        return 0;
    }
    const std::shared_ptr<ObjDesc> desc = frontEnd->DesignDB().GetById(descId);
    if (!desc) return 0;
    if (dynamic_cast<const CurrencyDesc*>(desc.get()) != nullptr) {
        return Wallet().GetAmount(descId);
    }
    int32_t amount = 0;
    if (dynamic_cast<const ItemDesc*>(desc.get()) != nullptr) {
        amount = Items().GetItemAmount(descId);
    }
    // Tested after the item branch and returns directly, so the current energy would replace an
    // item amount for a desc of both types.
    if (dynamic_cast<const EnergyDesc*>(desc.get()) != nullptr) {
        return Energy().CurrentEnergy;
    }
    return amount;
}

// An empty price is affordable; the first entry that falls short ends the check.
bool Game::CanAfford(const Price& price) {
    for (const DescAmount& entry : price.entries) {
        if (!CanAfford(entry)) return false;
    }
    return true;
}

bool Game::CanAfford(const DescAmount& descAmount) { return CanAfford(descAmount.descId, descAmount.amount); }

bool Game::CanAfford(int32_t descId, int32_t amount) { return GetOwnedAmount(descId) >= amount; }

// Keeps just the shortfall of each entry: a price of 500 with 120 owned leaves 380, and an entry
// fully covered is dropped. An empty result therefore means the whole price can be paid.
Price Game::SubtractAffordedPrice(const Price& targetPrice) {
    Price missingPrice = Price::CreateEmpty();
    for (const DescAmount& entry : targetPrice.entries) {
        // 64-bit so a huge owned amount against a negative entry cannot overflow.
        const int64_t missing = static_cast<int64_t>(entry.amount) - GetOwnedAmount(entry.descId);
        if (missing > 0) {
            // A negative owned amount can push the shortfall past 32 bits: 2147483647 wanted with
            // -1 owned gives 2147483648, which is cut to 2147483647.
            const int64_t clamped = std::min<int64_t>(missing, std::numeric_limits<int32_t>::max());
            missingPrice.entries.emplace_back(entry.descId, static_cast<int32_t>(clamped));
        }
    }
    return missingPrice;
}

}  // namespace tolvan
