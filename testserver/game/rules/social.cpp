// Friends: invites, accepts, denials, removals and searches, judged against the server's
// friend graph, whose only other player is the scenario's visitor; the referral codes; and
// the emotes a player plays for the others.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "protocol/EmoteRequestModule.h"
#include "protocol/FindFriendRequestModule.h"
#include "protocol/FindFriendResponseModule.h"
#include "protocol/FriendAddFailedResponseModule.h"
#include "protocol/FriendAddResponseModule.h"
#include "protocol/FriendCooldownUpdateResponseModule.h"
#include "protocol/FriendInviteAcceptRequestModule.h"
#include "protocol/FriendInviteDenyRequestModule.h"
#include "protocol/FriendInviteRequestModule.h"
#include "protocol/FriendInviteResponseModule.h"
#include "protocol/FriendMapQuestStatusRequestModule.h"
#include "protocol/FriendMapQuestStatusResponseModule.h"
#include "protocol/FriendMarkAsSeenRequestModule.h"
#include "protocol/FriendReferralRequestModule.h"
#include "protocol/FriendRemoveRequestModule.h"
#include "protocol/FriendRemoveResponseModule.h"
#include "testserver/game/DesignRecords.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/Friends.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/Referrals.h"
#include "testserver/game/ShopGrants.h"
#include "testserver/game/GameWorld.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

using Reason = protocol::FriendAddFailedResponseModule::Reason;
using InviteState = protocol::FriendInviteResponseModule::InviteState;

// The design record of the emote limits.
constexpr std::int32_t SpamDescId = 130008;

// Removes the first match only and tells whether there was one, so callers can test and remove in
// a single step. The remaining ids keep their order. A list holding an id twice would still hold
// it once afterwards, so the code that adds ids has to keep them unique.
bool Take(std::vector<std::int64_t>& ids, std::int64_t id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

// The test that leaves the list as it is, for checks that may still end in a refusal; Take is for
// when the entry is meant to go.
bool Has(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Returns nothing, so a handler can write `return Refuse(...)` and stop there. The client gets
// only the reason code; the text in `what` goes to the log.
void Refuse(GameSession& session, Reason reason, const std::string& what) {
    session.Send(protocol::FriendAddFailedResponseModule(reason));
    session.Log("friend request refused: " + what);
}

// The two become friends: the answer to the invite, then the new entry of the list.
void Befriend(GameSession& session, std::int64_t playerId) {
    // Does no checks of its own: callers must already have ruled out a full friend list. Accept
    // and Invite both do so before they call it.
    PlayerState& player = session.Player();
    // The invite may be open in one direction or in both, so both lists are cleared and the
    // results of Take ignored. An entry left behind would still count as an open invite between
    // two friends.
    Take(player.FriendInvitesReceived, playerId);
    Take(player.FriendInvitesSent, playerId);
    player.Friends.push_back(playerId);
    // Built once, after the lists have changed, so both answers below carry the same record.
    const protocol::FriendModule record = Friends::Record(session, playerId);
    session.Send(protocol::FriendInviteResponseModule(InviteState::ACCEPTED, record));
    session.Send(protocol::FriendAddResponseModule(record, protocol::FriendType::FRIEND));
    session.Log("friends now: player " + std::to_string(playerId));
}

void Accept(GameSession& session, const protocol::FriendInviteAcceptRequestModule& request) {
    PlayerState& player = session.Player();
    // Has rather than Take: if the next check refuses because the list is full, the invite stays
    // open and can be accepted once there is room.
    if (!Has(player.FriendInvitesReceived, request.playerId))
        return Refuse(session, Reason::INVALID_PLAYER, "no invite from player " + std::to_string(request.playerId));
    if (player.Friends.size() >= Friends::MaxFriends) return Refuse(session, Reason::TOO_MANY_FRIENDS, "list full");
    Befriend(session, request.playerId);
}

void Deny(GameSession& session, const protocol::FriendInviteDenyRequestModule& request) {
    // Take both checks for the invite and removes it, so a second denial of the same invite ends
    // here and sends the client nothing.
    if (!Take(session.Player().FriendInvitesReceived, request.playerId)) {
        // Nothing to take back: the invite was answered or withdrawn already.
        session.Log("friend invite denial for no open invite: player " + std::to_string(request.playerId));
        return;
    }
    // A denial uses the same message as a lost friend; the type FRIEND_INVITE tells the client
    // which list the player leaves.
    session.Send(protocol::FriendRemoveResponseModule(request.playerId, protocol::FriendType::FRIEND_INVITE));
    session.Log("friend invite denied: player " + std::to_string(request.playerId));
}

// The order of the checks decides the outcome: the refusals come first, then the crossing invite
// that makes a friendship at once, and only then the cooldown. An invite that answers the other
// player's is therefore never held up by a cooldown.
void Invite(GameSession& session, const protocol::FriendInviteRequestModule& request) {
    PlayerState& player = session.Player();
    if (request.playerId == player.PlayerId) return Refuse(session, Reason::INVALID_PLAYER, "an invite to oneself");
    if (!Friends::IsKnownPlayer(session, request.playerId))
        return Refuse(session, Reason::INVALID_PLAYER, "unknown player " + std::to_string(request.playerId));
    // Tested before the size of the list, so inviting an existing friend with a full list reports
    // ALREADY_BEFRIENDED and not TOO_MANY_FRIENDS.
    if (Has(player.Friends, request.playerId)) return Refuse(session, Reason::ALREADY_BEFRIENDED, "already friends");
    // Also guards the Befriend call below, which adds to the list without looking at its size.
    if (player.Friends.size() >= Friends::MaxFriends) return Refuse(session, Reason::TOO_MANY_FRIENDS, "list full");
    // Inviting a player whose own invite is open answers it.
    if (Has(player.FriendInvitesReceived, request.playerId)) return Befriend(session, request.playerId);
    // A repeated invite inside the cooldown is not taken; the client is told until when.
    if (const std::int64_t until = Friends::InviteCooldownEnd(session, request.playerId); until != 0) {
        session.Send(protocol::FriendCooldownUpdateResponseModule(protocol::FriendCooldownModule(request.playerId, until)));
        session.Log("friend invite refused: cooldown on player " + std::to_string(request.playerId) + " until " +
                    std::to_string(until));
        return;
    }
    // An invite repeated after its cooldown finds its id here already. It is not stored twice, but
    // it is answered as sent and starts a new cooldown.
    if (!Has(player.FriendInvitesSent, request.playerId)) player.FriendInvitesSent.push_back(request.playerId);
    session.Send(protocol::FriendInviteResponseModule(InviteState::SENT, Friends::Record(session, request.playerId)));
    // Reached only by an invite that was taken. A repeat refused above returns earlier and so does
    // not restart the wait.
    Friends::StartInviteCooldown(session, request.playerId);
    session.Log("friend invite sent to player " + std::to_string(request.playerId));
}

// Only the friend list changes; open invites are left alone. Removing somebody who is no friend is
// logged but not answered.
void Remove(GameSession& session, const protocol::FriendRemoveRequestModule& request) {
    if (!Take(session.Player().Friends, request.playerId)) {
        session.Log("friend removal of no friend: player " + std::to_string(request.playerId));
        return;
    }
    session.Send(protocol::FriendRemoveResponseModule(request.playerId, protocol::FriendType::FRIEND));
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void Find(GameSession& session, const protocol::FindFriendRequestModule& request) {
    std::vector<protocol::FriendModule> players;
    const ScenarioVisitor& visitor = session.World().Scenario().Visitor();
    const std::string wanted = Lower(request.name);
    // The empty name is ruled out first, since find("") matches at position 0 of any text and
    // would return the visitor for a blank search. Otherwise any part of the name will do, in
    // either case: "IR" becomes "ir" and is found in "mira". With no match the answer still goes
    // out, with an empty list.
    if (!wanted.empty() && Friends::IsKnownPlayer(session, visitor.playerId) &&
        Lower(visitor.name).find(wanted) != std::string::npos)
        players.push_back(Friends::Record(session, visitor.playerId));
    session.Send(protocol::FindFriendResponseModule(players));
}

// Seen marks change only the next list's flags; the server answers nothing.
void MarkAsSeen(GameSession& session, const protocol::FriendMarkAsSeenRequestModule& request) {
    PlayerState& player = session.Player();
    switch (request.friendType) {
        // The whole list is copied as it stands now, so a friend added later is missing from the
        // copy and counts as unseen until the next mark.
        case protocol::FriendType::FRIEND: player.FriendsSeen = player.Friends; break;
        case protocol::FriendType::FRIEND_INVITE: player.FriendInvitesSeen = player.FriendInvitesReceived; break;
        default: session.Log("seen mark for a list that has none: " + std::to_string(static_cast<int>(request.friendType)));
    }
}

// A recruiter's code: taken once, from a player still new enough, when it names another
// player the server knows. Taken or not, the answer is the player's referral state.
void EnterReferralCode(GameSession& session, const protocol::FriendReferralRequestModule& request) {
    PlayerState& player = session.Player();
    // Sends the referral state on a refusal too, so each way out of this handler answers the
    // client.
    const auto refuse = [&](const std::string& why) {
        session.Log("referral code refused: " + why);
        Referrals::SendState(session);
    };
    if (!Referrals::CanEnterCode(session)) return refuse("the player can no longer enter one");
    // Both bounds are allowed, and size() counts bytes, not letters: a code of 3 or of 40 bytes
    // passes, one of 2 or 41 does not.
    if (request.code.size() < 3 || request.code.size() > 40) return refuse("no code of that length");
    if (request.code == Referrals::OwnCode(session)) return refuse("the player's own code");
    if (request.code != Referrals::VisitorCode(session)) return refuse("nobody has the code " + request.code);
    player.ReferralCodeEntered = true;
    std::vector<Amount> rewards;
    if (const nlohmann::json* record = session.World().Records().Find(Referrals::ReferralDescId)) {
        for (const nlohmann::json& entry : record->value("codeEnterReward", nlohmann::json::array())) {
            // Takes the entries of level 1 and those without a level, which read as 0; an entry of
            // level 2 is skipped. Without the record the rewards stay empty and the code still
            // counts as entered.
            if (entry.value("level", 0) <= 1) rewards.push_back({entry.value("descId", 0), entry.value("amount", 0)});
        }
    }
    ShopGrants::Grant(session, rewards);
    session.Log("referral code taken: " + request.code);
    Referrals::SendState(session);
}

// Emotes the player owns, within the spam record's limit: so many in its time window, then
// none for its block time. The emote reaches the other players of the scene; the player's
// own client has played it already.
void PlayEmote(GameSession& session, const protocol::EmoteRequestModule& request) {
    PlayerState& player = session.Player();
    const DesignRecords& records = session.World().Records();
    // Both tests are needed: Unlocks also holds things other than emotes, such as parts bought in
    // a slot shop.
    if (records.TypeOf(request.descId) != "Tolvan.EmoteDesc" || player.Unlocks.count(request.descId) == 0) {
        session.Log("emote refused: " + std::to_string(request.descId) + " is no emote of the player");
        return;
    }
    const std::int64_t now = session.Now();
    // The block ends at the stored time itself: an emote arriving exactly then goes on to the
    // count below.
    if (now < player.EmotesBlockedUntil) {
        session.Log("emote refused: blocked for spamming");
        return;
    }
    const nlohmann::json* spam = records.Find(SpamDescId);
    // The record's seconds become milliseconds to match Now(); 1000LL makes the product 64 bits
    // wide. With a window of 10, an emote at 25000 drops the times up to and including 15000.
    const std::int64_t window = spam != nullptr ? spam->value("spamTimeWindow", 0) * 1000LL : 0;
    // A missing record gives 0, which turns the limit off below. That is also why the block may
    // read `spam` without another null check.
    const std::size_t allowed = spam != nullptr ? spam->value("allowedEmoteCount", 0) : 0;
    while (!player.EmoteTimes.empty() && player.EmoteTimes.front() <= now - window) player.EmoteTimes.pop_front();
    // With 3 allowed and a window of 10 seconds, emotes at 0, 1000 and 2000 are played; one at
    // 3000 finds three times stored and starts the block.
    if (allowed > 0 && player.EmoteTimes.size() >= allowed) {
        player.EmotesBlockedUntil = now + spam->value("spamBlockTime", 0) * 1000LL;
        // After the block the player starts with a full allowance, as no earlier time counts any
        // more.
        player.EmoteTimes.clear();
        session.Log("emote refused: too many, blocked for a while");
        return;
    }
    // Only emotes that are played are stored, so refused attempts during a block neither count nor
    // lengthen it.
    player.EmoteTimes.push_back(now);
    session.Log("emote played: " + std::to_string(request.descId));
}

// Which friends did the location's daily map quest today. The test server's friends play no
// map quests, so each is reported as not done; an unknown location has nobody to report.
void MapQuestStatus(GameSession& session, const protocol::FriendMapQuestStatusRequestModule& request) {
    protocol::FriendMapQuestStatusResponseModule answer;
    answer.sceneGroupDescId = request.descId;
    const bool known = session.World().Records().TypeOf(request.descId) == "Tolvan.SceneGroupDesc";
    if (known)
        for (const std::int64_t friendId : session.Player().Friends) answer.dailyQuestStatusList.emplace_back(friendId, false);
    // Sent for an unknown scene group as well, with the asked id and an empty list, so the client
    // is not left without an answer.
    session.Send(answer);
    session.Log("map quest status of the friends for scene group " + std::to_string(request.descId) +
                (known ? "" : ": no such scene group"));
}

}  // namespace

// The handlers above are local to this source file and are reached only through this table, so a
// new one needs its own entry here. The message type given to Add must be the one its handler
// takes.
void RegisterSocialRules(RuleTable& table) {
    table.Add<protocol::FriendInviteAcceptRequestModule>(&Accept);
    table.Add<protocol::FriendInviteDenyRequestModule>(&Deny);
    table.Add<protocol::FriendInviteRequestModule>(&Invite);
    table.Add<protocol::FriendRemoveRequestModule>(&Remove);
    table.Add<protocol::FindFriendRequestModule>(&Find);
    table.Add<protocol::FriendMarkAsSeenRequestModule>(&MarkAsSeen);
    table.Add<protocol::FriendMapQuestStatusRequestModule>(&MapQuestStatus);
    table.Add<protocol::FriendReferralRequestModule>(&EnterReferralCode);
    table.Add<protocol::EmoteRequestModule>(&PlayEmote);
}

}  // namespace tolvan::testserver
