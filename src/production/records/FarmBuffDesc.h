#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/desc/DescAmount.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

enum class FarmBuffType : int32_t {
    EXTRA_CROP = 0,
    EXTRA_ANIMAL_GOOD = 1,
    ORDERBOARD_COINS = 2,
    REDUCE_PRODUCTION_TIME = 3,
    REDUCE_CARGOBOARD_TIME = 4,
};

// A buff of the whole farm, granted for a time. The server applies its effect; the client
// only shows it and tells which types are running.
class FarmBuffDesc : public IconDesc {
public:
    static constexpr int64_t MillisPerHour = 3'600'000;

    FarmBuffType type = FarmBuffType::EXTRA_CROP;
    int32_t magnitude = 0;  // percent
    int32_t duration = 0;   // hours
    // Empty: the buff can only be activated from stock.
    std::vector<DescAmount> ingredients;
    std::vector<int32_t> affectedDescIds;
    std::string locaFlyingItemAmount;
    std::string locaDescription;

    const std::string& LocaFlyingItemAmount() const { return locaFlyingItemAmount; }
    std::string LocaDescription() const override { return locaDescription; }
    // Kept 64-bit: a 32-bit product ends at 596 hours, and a longer buff would wrap and read
    // as already over.
    int64_t DurationInMs() const { return int64_t{duration} * MillisPerHour; }
    // The localized description with "amount" as the magnitude in percent ("25%").
    std::string Description() const;
};

}  // namespace tolvan
