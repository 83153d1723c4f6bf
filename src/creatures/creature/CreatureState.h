/*
 * Gives each state of a creature's AI a fixed number and maps it back to its name as text. The
 * returned views point at string literals, so they stay valid for the whole run and need no copy.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace tolvan {

enum class CreatureState : std::int32_t {
    DECIDING = 0,
    IDLE = 1,
    ROAMING = 2,
    FOLLOW_PLAYER = 3,
    FLEE_FROM_PLAYER = 4,
    PLAY_CLICK_REACTION = 5,
    VISIT_POINT_OF_INTEREST = 6,
    WALK_TO_DESTINATION = 7,
    FEEDING = 8,
    SATISFIED = 9,
};

// A new state needs its own case here, or its name comes out as the fallback.
constexpr std::string_view LocalAiStateName(CreatureState state) {
    switch (state) {
        case CreatureState::DECIDING: return "DECIDING";
        case CreatureState::IDLE: return "IDLE";
        case CreatureState::ROAMING: return "ROAMING";
        case CreatureState::FOLLOW_PLAYER: return "FOLLOW_PLAYER";
        case CreatureState::FLEE_FROM_PLAYER: return "FLEE_FROM_PLAYER";
        case CreatureState::PLAY_CLICK_REACTION: return "PLAY_CLICK_REACTION";
        case CreatureState::VISIT_POINT_OF_INTEREST: return "VISIT_POINT_OF_INTEREST";
        case CreatureState::WALK_TO_DESTINATION: return "WALK_TO_DESTINATION";
        case CreatureState::FEEDING: return "FEEDING";
        case CreatureState::SATISFIED: return "SATISFIED";
    }
    // Reached by a number without an enumerator, such as 10 cast to the enum.
    return "UNKNOWN";
}

}  // namespace tolvan
