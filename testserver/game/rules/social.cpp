// Friends: invites, accepts, denials, removals and searches, judged against the server's
// friend graph, whose only other player is the scenario's visitor.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "protocol/FindFriendRequestModule.h"
#include "protocol/FindFriendResponseModule.h"
#include "protocol/FriendAddFailedResponseModule.h"
#include "protocol/FriendAddResponseModule.h"
#include "protocol/FriendInviteAcceptRequestModule.h"
#include "protocol/FriendInviteDenyRequestModule.h"
#include "protocol/FriendInviteRequestModule.h"
#include "protocol/FriendInviteResponseModule.h"
#include "protocol/FriendMarkAsSeenRequestModule.h"
#include "protocol/FriendRemoveRequestModule.h"
#include "protocol/FriendRemoveResponseModule.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/Friends.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

using Reason = protocol::FriendAddFailedResponseModule::Reason;
using InviteState = protocol::FriendInviteResponseModule::InviteState;

bool Take(std::vector<std::int64_t>& ids, std::int64_t id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

bool Has(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Refuse(GameSession& session, Reason reason, const std::string& what) {
    session.Send(protocol::FriendAddFailedResponseModule(reason));
    session.Log("friend request refused: " + what);
}

// The two become friends: the answer to the invite, then the new entry of the list.
void Befriend(GameSession& session, std::int64_t playerId) {
    PlayerState& player = session.Player();
    Take(player.FriendInvitesReceived, playerId);
    Take(player.FriendInvitesSent, playerId);
    player.Friends.push_back(playerId);
    const protocol::FriendModule record = Friends::Record(session, playerId);
    session.Send(protocol::FriendInviteResponseModule(InviteState::ACCEPTED, record));
    session.Send(protocol::FriendAddResponseModule(record, protocol::FriendType::FRIEND));
    session.Log("friends now: player " + std::to_string(playerId));
}

void Accept(GameSession& session, const protocol::FriendInviteAcceptRequestModule& request) {
    PlayerState& player = session.Player();
    if (!Has(player.FriendInvitesReceived, request.playerId))
        return Refuse(session, Reason::INVALID_PLAYER, "no invite from player " + std::to_string(request.playerId));
    if (player.Friends.size() >= Friends::MaxFriends) return Refuse(session, Reason::TOO_MANY_FRIENDS, "list full");
    Befriend(session, request.playerId);
}

void Deny(GameSession& session, const protocol::FriendInviteDenyRequestModule& request) {
    if (!Take(session.Player().FriendInvitesReceived, request.playerId)) {
        // Nothing to take back: the invite was answered or withdrawn already.
        session.Log("friend invite denial for no open invite: player " + std::to_string(request.playerId));
        return;
    }
    session.Send(protocol::FriendRemoveResponseModule(request.playerId, protocol::FriendType::FRIEND_INVITE));
    session.Log("friend invite denied: player " + std::to_string(request.playerId));
}

void Invite(GameSession& session, const protocol::FriendInviteRequestModule& request) {
    PlayerState& player = session.Player();
    if (!Friends::IsKnownPlayer(session, request.playerId))
        return Refuse(session, Reason::INVALID_PLAYER, "unknown player " + std::to_string(request.playerId));
    if (Has(player.Friends, request.playerId)) return Refuse(session, Reason::ALREADY_BEFRIENDED, "already friends");
    if (player.Friends.size() >= Friends::MaxFriends) return Refuse(session, Reason::TOO_MANY_FRIENDS, "list full");
    // Inviting a player whose own invite is open answers it.
    if (Has(player.FriendInvitesReceived, request.playerId)) return Befriend(session, request.playerId);
    if (!Has(player.FriendInvitesSent, request.playerId)) player.FriendInvitesSent.push_back(request.playerId);
    session.Send(protocol::FriendInviteResponseModule(InviteState::SENT, Friends::Record(session, request.playerId)));
    session.Log("friend invite sent to player " + std::to_string(request.playerId));
}

void Remove(GameSession& session, const protocol::FriendRemoveRequestModule& request) {
    if (!Take(session.Player().Friends, request.playerId)) {
        session.Log("friend removal of no friend: player " + std::to_string(request.playerId));
        return;
    }
    session.Send(protocol::FriendRemoveResponseModule(request.playerId, protocol::FriendType::FRIEND));
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void Find(GameSession& session, const protocol::FindFriendRequestModule& request) {
    std::vector<protocol::FriendModule> players;
    const ScenarioVisitor& visitor = session.World().Scenario().Visitor();
    const std::string wanted = Lower(request.name);
    if (!wanted.empty() && Friends::IsKnownPlayer(session, visitor.playerId) &&
        Lower(visitor.name).find(wanted) != std::string::npos)
        players.push_back(Friends::Record(session, visitor.playerId));
    session.Send(protocol::FindFriendResponseModule(players));
}

// Seen marks change only the next list's flags; the server answers nothing.
void MarkAsSeen(GameSession&, const protocol::FriendMarkAsSeenRequestModule&) {}

}  // namespace

void RegisterSocialRules(RuleTable& table) {
    table.Add<protocol::FriendInviteAcceptRequestModule>(&Accept);
    table.Add<protocol::FriendInviteDenyRequestModule>(&Deny);
    table.Add<protocol::FriendInviteRequestModule>(&Invite);
    table.Add<protocol::FriendRemoveRequestModule>(&Remove);
    table.Add<protocol::FindFriendRequestModule>(&Find);
    table.Add<protocol::FriendMarkAsSeenRequestModule>(&MarkAsSeen);
}

}  // namespace tolvan::testserver
