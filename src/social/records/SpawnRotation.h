#pragma once

#include <cstdint>

namespace tolvan {

// How an emote's spawned object is placed at the actor that plays it.
enum class SpawnRotation : int32_t {
    ZeroZeroZero = 0,
    KeepRotation = 1,
    ParentToPlayer = 2,
    PlayerRotation = 3,
};

}  // namespace tolvan
