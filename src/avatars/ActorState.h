#pragma once

#include <cstdint>

namespace tolvan {

enum class ActorState : int32_t {
    Idle = 0,
    InteractingWithObject = 1,
    Talking = 2,
    Walking = 3,
    Running = 4,
    Sitting = 5,
    Sleeping = 6,
    WaitingToInteractWithObject = 7,
    OpeningWorldMap = 8,
    OpeningFriendUi = 9,
    OpeningBuildingUi = 10,
};

}  // namespace tolvan
