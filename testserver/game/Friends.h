#pragma once

// The friend graph of the server: the only other player it knows is the scenario's
// visitor, who sends the player a friend invite a while into the session, at a quiet
// moment of the play session (no window open), so its toast shows on its own.

#include <cstdint>

#include "protocol/FriendModule.h"

namespace tolvan::testserver {

class GameSession;

class Friends {
public:
    static constexpr std::int64_t InviteMs = 240'000;
    // The design record's limit (friendlist.asset, maxFriends).
    static constexpr std::size_t MaxFriends = 50;
    // The design record of the friend list: its invite cooldown in seconds.
    static constexpr std::int32_t FriendlistDescId = 130009;

    static void Schedule(GameSession& session);
    // The visitor sends its invite (once; not when the two are friends already).
    static void SendVisitorInvite(GameSession& session);
    // Whether the server knows the player; the friend record it sends of them.
    static bool IsKnownPlayer(GameSession& session, std::int64_t playerId);
    static protocol::FriendModule Record(GameSession& session, std::int64_t playerId);
    // The whole friend list as the player's session starts: friends, open invites both
    // ways, the players met (the visitor), and the invite cooldowns still running.
    static void SendList(GameSession& session);
    // Starts the cooldown after an invite to the player and tells the client its end.
    static void StartInviteCooldown(GameSession& session, std::int64_t playerId);
    // The end of the running cooldown on invites to the player; 0 when none runs.
    static std::int64_t InviteCooldownEnd(GameSession& session, std::int64_t playerId);
};

}  // namespace tolvan::testserver
