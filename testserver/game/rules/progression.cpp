// The player's progression values per design record (seen, cleared): the client writes
// them one request at a time and the server keeps them. A request whose two lists differ in
// length, or that names no valid desc id, changes nothing.

#include <string>

#include "protocol/SetDescProgressionRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

void SetProgression(GameSession& session, const protocol::SetDescProgressionRequestModule& request) {
    if (request.descIds.size() != request.values.size()) {
        session.Log("progression refused: " + std::to_string(request.descIds.size()) + " desc ids for " +
                    std::to_string(request.values.size()) + " values");
        return;
    }
    for (const std::int32_t descId : request.descIds) {
        if (descId <= 0) {
            session.Log("progression refused: desc id " + std::to_string(descId) + " is not valid");
            return;
        }
    }
    PlayerState& player = session.Player();
    for (std::size_t i = 0; i < request.descIds.size(); ++i) {
        player.DescProgression[request.descIds[i]] = request.values[i];
        session.Log("progression of " + std::to_string(request.descIds[i]) + " set to " +
                    std::to_string(request.values[i]));
    }
}

}  // namespace

void RegisterProgressionRules(RuleTable& table) { table.Add<protocol::SetDescProgressionRequestModule>(&SetProgression); }

}  // namespace tolvan::testserver
