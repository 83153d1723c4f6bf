/*
 * Keeps the player's side of the friend graph in PlayerState and builds the friend modules the
 * client receives from it. A timer on the session leads to the invite, which is stored before it
 * is sent, so a list sent afterwards holds it too. Records of the other player are filled from the
 * scenario's visitor. Cooldowns are stored as absolute end times in milliseconds and compared with
 * the session's clock whenever they are read.
 */
#include "testserver/game/Friends.h"

#include <algorithm>
#include <string>

#include "protocol/FriendAddResponseModule.h"
#include "protocol/FriendCooldownUpdateResponseModule.h"
#include "protocol/FriendlistResponseModule.h"
#include "testserver/game/DesignRecords.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

namespace {

bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void Friends::Schedule(GameSession& session) {
    // The callback holds the session by reference, so it must not run after the session is gone.
    // Whether an invite is still due is decided when it fires, not here.
    session.Later(InviteMs, [&session] { SendVisitorInvite(session); });
}

bool Friends::IsKnownPlayer(GameSession& session, std::int64_t playerId) {
    // Id 0 stands for no visitor. Without the first test, a scenario that leaves the visitor's id
    // at 0 would make 0 a known player.
    return playerId != 0 && playerId == session.World().Scenario().Visitor().playerId;
}

// Name, level and appearance come from the visitor whatever id is passed in, so the id should be
// one that IsKnownPlayer accepts.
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
    // SendList replaces this for friends and received invites; sent invites and recently played
    // entries keep true.
    record.isNew = true;
    return record;
}

void Friends::SendVisitorInvite(GameSession& session) {
    const std::int64_t visitorId = session.World().Scenario().Visitor().playerId;
    PlayerState& player = session.Player();
    if (!IsKnownPlayer(session, visitorId) || Contains(player.Friends, visitorId) ||
        Contains(player.FriendInvitesReceived, visitorId))
        return;
    // This entry is also what makes a second call return early while the invite is open.
    player.FriendInvitesReceived.push_back(visitorId);
    session.Send(protocol::FriendAddResponseModule(Record(session, visitorId), protocol::FriendType::FRIEND_INVITE));
    session.Log("a friend invite for the player from player " + std::to_string(visitorId));
}

void Friends::SendList(GameSession& session) {
    const PlayerState& player = session.Player();
    protocol::FriendlistResponseModule list;
    const auto listed = [&](std::int64_t id, const std::vector<std::int64_t>& seen) {
        protocol::FriendModule record = Record(session, id);
        // An id is new until it appears in the seen list that belongs to its own group.
        record.isNew = !Contains(seen, id);
        return record;
    };
    for (const std::int64_t id : player.Friends) list.friendlist.push_back(listed(id, player.FriendsSeen));
    for (const std::int64_t id : player.FriendInvitesReceived)
        list.pendingInvites.push_back(listed(id, player.FriendInvitesSeen));
    for (const std::int64_t id : player.FriendInvitesSent) list.myFriendInvites.push_back(Record(session, id));
    const std::int64_t visitorId = session.World().Scenario().Visitor().playerId;
    if (IsKnownPlayer(session, visitorId)) list.recentlyPlayed.push_back(Record(session, visitorId));
    // Expired entries stay in the map and are only left out of the message.
    for (const auto& [id, until] : player.FriendInviteCooldowns)
        if (until > session.Now()) list.cooldowns.emplace_back(id, until);
    session.Send(list);
}

void Friends::StartInviteCooldown(GameSession& session, std::int64_t playerId) {
    const nlohmann::json* record = session.World().Records().Find(FriendlistDescId);
    // A missing record and a record without the field both give 60 seconds, so the end lies 60 *
    // 1000 = 60000 ms from now.
    const std::int64_t seconds = record != nullptr ? record->value("cooldown", 60) : 60;
    const std::int64_t until = session.Now() + seconds * 1000;
    // Assignment replaces an earlier end, so a repeated invite restarts the cooldown.
    session.Player().FriendInviteCooldowns[playerId] = until;
    session.Send(protocol::FriendCooldownUpdateResponseModule(protocol::FriendCooldownModule(playerId, until)));
}

std::int64_t Friends::InviteCooldownEnd(GameSession& session, std::int64_t playerId) {
    const auto& cooldowns = session.Player().FriendInviteCooldowns;
    const auto found = cooldowns.find(playerId);
    // An end equal to the current time already counts as over and gives 0.
    return found != cooldowns.end() && found->second > session.Now() ? found->second : 0;
}

}  // namespace tolvan::testserver
