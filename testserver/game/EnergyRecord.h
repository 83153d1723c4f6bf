#pragma once

// The energy design record (desc 130022) as the server reads it: the maximum by player
// level, the restore step and its interval, and the premium price of one point.

#include <cstdint>
#include <utility>
#include <vector>

#include "testserver/game/DesignRecords.h"

namespace tolvan::testserver {

class EnergyRecord {
public:
    static constexpr std::int32_t kDescId = 130022;

    // Empty (IsKnown() false) when the records hold no energy record.
    explicit EnergyRecord(const DesignRecords& records);

    bool IsKnown() const { return known; }
    // The limit of the highest level entry not above `level`; 0 without a table.
    int MaxFor(int level) const;
    std::int64_t RestoreIntervalMs() const { return restoreIntervalMs; }
    // Premium currency for `points` of energy, rounded up as every premium charge is.
    std::int32_t PremiumCost(int points) const;

private:
    bool known = false;
    std::vector<std::pair<int, int>> limits;  // level, limit; ascending levels
    std::int64_t restoreIntervalMs = 0;
    float replacementCost = 0.0f;
};

}  // namespace tolvan::testserver
