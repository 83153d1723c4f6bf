#include "testserver/game/Friends.h"

#include <algorithm>
#include <string>

#include "protocol/FriendAddResponseModule.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

namespace {

bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void Friends::Schedule(GameSession& session) {
    session.Later(InviteMs, [&session] { SendVisitorInvite(session); });
}

bool Friends::IsKnownPlayer(GameSession& session, std::int64_t playerId) {
    return playerId != 0 && playerId == session.World().Scenario().Visitor().playerId;
}

protocol::FriendModule Friends::Record(GameSession& session, std::int64_t playerId) {
    const ScenarioVisitor& visitor = session.World().Scenario().Visitor();
    protocol::FriendModule record;
    record.playerId = playerId;
    record.name = visitor.name;
    record.level = visitor.level;
    record.appearance = visitor.appearance;
    record.state = protocol::FriendModule::State::ONLINE;
    record.sceneType = protocol::SceneType::FARM;
    record.timestamp = session.Now();
    record.isNew = true;
    return record;
}

void Friends::SendVisitorInvite(GameSession& session) {
    const std::int64_t visitorId = session.World().Scenario().Visitor().playerId;
    PlayerState& player = session.Player();
    if (!IsKnownPlayer(session, visitorId) || Contains(player.Friends, visitorId) ||
        Contains(player.FriendInvitesReceived, visitorId))
        return;
    player.FriendInvitesReceived.push_back(visitorId);
    session.Send(protocol::FriendAddResponseModule(Record(session, visitorId), protocol::FriendType::FRIEND_INVITE));
    session.Log("a friend invite for the player from player " + std::to_string(visitorId));
}

}  // namespace tolvan::testserver
