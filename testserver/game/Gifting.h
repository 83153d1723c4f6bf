#pragma once

// The daily gifts as the server keeps them: the gifting record's limit for the player's
// level, and the players gifted today. A gift goes to a friend or to the built-in fake
// friend, once a day each, while gifts are left.

#include <cstdint>

#include <nlohmann/json.hpp>

namespace tolvan::testserver {

class GameSession;

class Gifting {
public:
    static constexpr std::int32_t GiftingConfigDescId = 130016;
    static constexpr std::int64_t FakeFriendId = -2;

    // The limit of the last level entry at or below the player's level; 0 without one.
    static std::int32_t DailyLimit(GameSession& session);
    // The reward pool of that entry; 0 without one.
    static std::int32_t RewardPool(GameSession& session);
    static std::int32_t GiftsLeft(GameSession& session);
    // Sends today's gifts: who was gifted and how many are left.
    static void SendState(GameSession& session);

private:
    // The record's entry of the last level at or below the player's; an empty object without one.
    static nlohmann::json LevelEntry(GameSession& session);
};

}  // namespace tolvan::testserver
