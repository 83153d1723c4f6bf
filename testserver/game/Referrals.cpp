/*
 * Derives referral codes from a player's name and id and tells the client whether a code may still
 * be entered. OwnCode stores its result in PlayerState, while VisitorCode computes the scenario
 * visitor's code anew at each call.
 */
#include "testserver/game/Referrals.h"

#include <cctype>

#include "protocol/FriendReferralResponseModule.h"
#include "testserver/game/DesignRecords.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

std::string Referrals::CodeFor(const std::string& playerName, std::int64_t playerId) {
    // Up to six letters or digits of the name, then up to four digits of the id: "Anna-Maria" with
    // id 1234567 gives ANNAMA4567. A shorter result is filled with zeros to three characters, so
    // an empty name with id 7 gives 700.
    std::string code;
    for (const unsigned char c : playerName) {
        if (std::isalnum(c) != 0 && code.size() < 6) code.push_back(static_cast<char>(std::toupper(c)));
    }
    // The id's last digits keep two players of one name apart.
    const std::string digits = std::to_string(playerId < 0 ? -playerId : playerId);
    code += digits.substr(digits.size() > 4 ? digits.size() - 4 : 0);
    return code.size() < 3 ? code + std::string(3 - code.size(), '0') : code;
}

const std::string& Referrals::OwnCode(GameSession& session) {
    PlayerState& player = session.Player();
    // Once stored, the code no longer follows a change of name.
    if (player.ReferralCode.empty()) player.ReferralCode = CodeFor(player.Name, player.PlayerId);
    return player.ReferralCode;
}

std::string Referrals::VisitorCode(GameSession& session) {
    const ScenarioVisitor& visitor = session.World().Scenario().Visitor();
    return CodeFor(visitor.name, visitor.playerId);
}

bool Referrals::CanEnterCode(GameSession& session) {
    const PlayerState& player = session.Player();
    if (player.ReferralCodeEntered) return false;
    const nlohmann::json* record = session.World().Records().Find(ReferralDescId);
    // Without the record the limit is 0, which refuses players from level 1 up.
    const int maxLevel = record != nullptr ? record->value("maxLevelForEnteringCode", 0) : 0;
    return player.Level <= maxLevel;
}

void Referrals::SendState(GameSession& session) {
    session.Send(protocol::FriendReferralResponseModule(session.Player().ReferredByCount, CanEnterCode(session),
                                                        OwnCode(session)));
}

}  // namespace tolvan::testserver
