#pragma once

namespace tolvan {

// Counts of placed buildings by desc id.
class BuildingStatistics {
public:
    BuildingStatistics() = default;
};

}  // namespace tolvan
