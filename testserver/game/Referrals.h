#pragma once

// The referral as the server keeps it: every player's code, and the code of the scenario's
// visitor, the one other player a new player can have been recruited by. A code is taken
// from a player still new enough (the referral record's level limit), once.

#include <cstdint>
#include <string>

namespace tolvan::testserver {

class GameSession;

class Referrals {
public:
    static constexpr std::int32_t ReferralDescId = 130003;

    // The code of a player by name: its letters and digits, upper case, at most ten.
    static std::string CodeFor(const std::string& playerName, std::int64_t playerId);
    // The player's code, made on first use.
    static const std::string& OwnCode(GameSession& session);
    static std::string VisitorCode(GameSession& session);
    // The player may still enter a code.
    static bool CanEnterCode(GameSession& session);
    // Sends the player's referral state.
    static void SendState(GameSession& session);
};

}  // namespace tolvan::testserver
