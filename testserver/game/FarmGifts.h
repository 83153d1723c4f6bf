#pragma once

// The gifts that lie on the player's farm, as the real server lays them: a gift a friend or
// the built-in fake friend sent appears on the farm as the gift object (the gifting record's
// `spawnLimit` at once, the rest waiting for room) with the sender's id, name and looks, and
// lies there until the player claims it or its `expireTime` is over. A claim on the own farm
// draws the reward from the pool of the player's level, hands it over once and removes the
// gift; a gift that is not the player's, one claimed already, one elsewhere than on the own
// farm, or one whose reward the storage cannot take is refused and logged.

#include <cstdint>

#include "testserver/game/ActorWalk.h"

namespace tolvan::testserver {

class GameSession;
struct GiftState;

class FarmGifts {
public:
    static constexpr std::int32_t GiftObjectDescId = 350001;
    // A gift's object id on the farm: this plus its gift id.
    static constexpr std::int32_t FirstGiftObjectId = 3600000;
    // A friend the player gifted sends a gift back this long after.
    static constexpr std::int64_t GiftBackDelayMs = 5000;

    // The gifts of the scenario were sent as the session began.
    static void Start(GameSession& session);
    // A gift from that player arrives: it waits on the farm, and shows at once (with its
    // toast) when the player is there. False (logged) for a sender who is neither a friend
    // nor the fake friend.
    static bool Place(GameSession& session, std::int64_t sourcePlayerId, const Point& at);
    // The friend answers the player's gift with one of its own, GiftBackDelayMs later.
    static void ScheduleGiftBack(GameSession& session, std::int64_t friendId);
    // Beside the farmer's start, a place no other gift lies on.
    static Point FreeSpot(GameSession& session);
    // The own farm's load: the waiting gifts that have not expired, up to the spawn limit.
    static void SpawnWaiting(GameSession& session);
    static void Claim(GameSession& session, std::int32_t giftId);
    static bool IsOnOwnFarm(GameSession& session);

private:
    static void Spawn(GameSession& session, const GiftState& gift);
    static int Spawned(GameSession& session);
};

}  // namespace tolvan::testserver
