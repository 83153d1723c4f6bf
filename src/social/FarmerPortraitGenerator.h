#pragma once

#include <cstdint>

namespace tolvan {

// Renders head portraits of appearances on request.
class FarmerPortraitGenerator {
public:
    FarmerPortraitGenerator() = default;

    // Stops the running portrait task and empties the queue (portraits of the old scene's
    // farmers are not wanted after a scene change).
    void ClearGenerationTasks() { PendingTasks = 0; }

    int32_t PendingTasks = 0;
};

}  // namespace tolvan
