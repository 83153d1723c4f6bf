#pragma once

namespace tolvan {

// Stashed buildings by desc id.
class BuildingStash {
public:
    BuildingStash() = default;
};

}  // namespace tolvan
