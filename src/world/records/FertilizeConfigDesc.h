#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/desc/IconDesc.h"

namespace tolvan {

// From player level `level` on, `dailyLimit` of desc `descId` per day.
class DailyLimitConfigEntry {
public:
    int32_t level = 0;
    int32_t dailyLimit = 0;
    int32_t descId = 0;
};

// How much fertilizer a player may use per day, by level.
class FertilizeConfigDesc : public IconDesc {
public:
    std::vector<DailyLimitConfigEntry> fertilizersByLevel;  // ascending by level
    std::string locaDescription;

    std::string LocaDescription() const override { return locaDescription; }
};

}  // namespace tolvan
