#pragma once

#include <cstdint>
#include <map>

namespace tolvan {

// Counts of placed buildings by desc id.
class BuildingStatistics {
public:
    BuildingStatistics() = default;

    // Empties the counts and posts `OnBuildingCountUpdated`.
    void ClearData();

    std::map<int32_t, int32_t> Counts;
};

}  // namespace tolvan
