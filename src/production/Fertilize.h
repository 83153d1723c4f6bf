#pragma once

#include <cstdint>

namespace tolvan {

// The fertilizers available to the player.
class Fertilize {
public:
    Fertilize() = default;

    // Sets the count and posts `AvailableFertilizersUpdated` with it.
    void Update(int32_t availableFertilizers);

    int32_t AvailableFertilizers = 0;
};

}  // namespace tolvan
