#pragma once

#include <cstdint>
#include <memory>

namespace tolvan {

class FertilizeConfigDesc;

// The fertilizers available to the player.
class Fertilize {
public:
    Fertilize() = default;

    // Sets the count and posts `AvailableFertilizersUpdated` with it.
    void Update(int32_t availableFertilizers);

    // The fertilizer configuration record (130024); none while the design data lacks it.
    std::shared_ptr<FertilizeConfigDesc> Desc() const;

    int32_t AvailableFertilizers = 0;
};

}  // namespace tolvan
