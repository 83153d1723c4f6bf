#pragma once

#include <cstdint>

namespace tolvan {

// How many actors of which desc the server spawns in which area for a minigame.
struct MinigameSpawnEntry {
    int32_t areaDescId = 0;
    int32_t actorDescId = 0;
    int32_t amount = 0;
};

}  // namespace tolvan
