#pragma once

// What the player sees of the other actors, in words for the headless display: each change
// of an actor's state, each emote it plays, and where it is once a second of server time
// while it moves. The own farmer has its own line (its walk summary) and is left out.
// Nothing is built while the display is off, so a crowd of actors pays one check a frame.

#include <cstdint>
#include <string>
#include <string_view>

#include "avatars/ActorState.h"

namespace tolvan {

class ActorView;

class ActorActivityReport {
public:
    // Server milliseconds between two position lines of a moving actor.
    static constexpr int64_t PositionIntervalMs = 1000;

    static void StateChanged(const ActorView& actor, ActorState oldState, ActorState newState);
    static void EmoteStarted(const ActorView& actor, std::string_view emoteName);
    // A line when PositionIntervalMs have passed since `lastReportedAt` (which it then moves).
    static void Moving(const ActorView& actor, int64_t now, int64_t& lastReportedAt);

    // "actor 7" and, for a farmer, its player's name: "actor 7 (Visitor)".
    static std::string Label(const ActorView& actor);
};

}  // namespace tolvan
