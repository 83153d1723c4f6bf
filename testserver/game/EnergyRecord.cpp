/*
 * Copies one design record into sorted level limits, a restore interval and a unit price, and
 * answers lookups from those copies without going back to the records.
 */
#include "testserver/game/EnergyRecord.h"

#include <algorithm>
#include <cmath>

namespace tolvan::testserver {

EnergyRecord::EnergyRecord(const DesignRecords& records) {
    const nlohmann::json* record = records.Find(kDescId);
    if (record == nullptr) return;
    known = true;
    const nlohmann::json table = record->value("maxCapacityLimit", nlohmann::json::object());
    for (const auto& entry : table.value("limits", nlohmann::json::array()))
        if (entry.is_object()) limits.emplace_back(entry.value("level", 0), entry.value("limit", 0));
    // MaxFor keeps the last entry that fits, so it needs ascending levels: with (1, 50) and (10,
    // 80), level 12 gives 80 and level 0 gives 0.
    std::sort(limits.begin(), limits.end());
    restoreIntervalMs = record->value("restoreInterval", 0);
    replacementCost = record->value("replacementCost", 0.0f);
}

int EnergyRecord::MaxFor(int level) const {
    int limit = 0;
    for (const auto& [from, value] : limits)
        if (from <= level) limit = value;
    return limit;
}

std::int32_t EnergyRecord::PremiumCost(int points) const {
    // Single precision, as the client computes the price it shows.
    return static_cast<std::int32_t>(std::ceil(replacementCost * static_cast<float>(points)));
}

}  // namespace tolvan::testserver
