/*
 * Lists what an actor can be doing and turns a value into its name by using it as an index.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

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

// The member's name ("Walking"); "?" for a value outside the enumeration.
constexpr std::string_view ActorStateName(ActorState state) {
    constexpr std::string_view names[] = {
        "Idle",     "InteractingWithObject",       "Talking",         "Walking",         "Running",          "Sitting",
        "Sleeping", "WaitingToInteractWithObject", "OpeningWorldMap", "OpeningFriendUi", "OpeningBuildingUi"};
    const auto index = static_cast<int32_t>(state);
    // Walking is 3 and gives names[3]; 11 or -1 gives "?". The table must follow the enumeration's
    // order, without gaps, or names shift.
    return index >= 0 && index < static_cast<int32_t>(std::size(names)) ? names[index] : std::string_view("?");
}

}  // namespace tolvan
