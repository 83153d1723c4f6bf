#pragma once

// The friend, invite and recently-played lists, the invite cooldowns and the last search.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/FriendAddResponseModule.h"
#include "protocol/FriendInviteResponseModule.h"
#include "protocol/FriendRemoveResponseModule.h"
#include "protocol/FriendUpdateResponseModule.h"
#include "protocol/FriendlistResponseModule.h"

namespace tolvan {

// One player on one of the lists.
class Friend {
public:
    Friend() = default;
    explicit Friend(const protocol::FriendModule& data_) : Data(data_) {}
    // A player known only by what the caller has at hand (an invite just sent).
    Friend(int64_t playerId, std::string name, const protocol::CharacterPartSelectionModule& appearance);
    virtual ~Friend() = default;
    Friend(const Friend&) = default;
    Friend& operator=(const Friend&) = default;

    int64_t PlayerId() const { return Data.playerId; }
    const std::string& Name() const { return Data.name; }
    // Whether the server sent an appearance to draw the portrait from.
    bool HasAppearance() const { return !Data.appearance.empty(); }
    // Not yet marked as seen by the player.
    bool IsNew() const { return Data.isNew; }
    // "Friend(PlayerId=…, Name=…, State=…, TimeStamp=…)" for the log.
    std::string ToString() const;

    protocol::FriendModule Data;
    // The friend's farm cannot be joined (the server refused once this run).
    bool FarmJoinBlocked = false;
};

// An invite on its way: received from another player, or sent by this one.
class FriendInvite : public Friend {
public:
    using Friend::Friend;
    // When the invite came, server ms.
    int64_t Received() const { return Data.timestamp; }
};

class Friendlist {
public:
    using FriendType = protocol::FriendType;

    Friendlist() = default;

    // Replaces every list and the cooldowns; posts `OnFriendlistUpdated`.
    void UpdateFriendlist(const protocol::FriendlistResponseModule& message);
    // Replaces the entry with that player id on the named list (added when missing);
    // an empty friend record is logged and changes nothing.
    void UpdateFriend(const protocol::FriendUpdateResponseModule& message);
    // A new friend goes to the friends (posting `FriendNew`), a new invite to the received
    // invites (posting `FriendInviteReceived`), a recent player to its list; then
    // `OnFriendlistUpdated`.
    void AddFriend(const protocol::FriendAddResponseModule& message);
    void RemoveFriend(const protocol::FriendRemoveResponseModule& message);
    // Replaces the search result; posts `OnFindPlayerResponse`.
    void FindFriendByNameResponse(const protocol::List<protocol::FriendModule>& players);
    // Updates the invite lists; posts `OnFriendInviteResponse` with the invite state.
    void FriendInviteResponse(const protocol::FriendModule& player,
                              protocol::FriendInviteResponseModule::InviteState inviteState);
    // A friend changed scene: the list windows refresh (`OnFriendlistUpdated`); neither
    // value is kept.
    void SceneChange(int64_t playerId, int32_t sceneType);
    void UpdateCooldown(int64_t playerId, int64_t cooldownUntil);
    // The server takes no new invite to the player before the stored end (the end itself
    // counts as over). The friend windows do not ask.
    bool HasInviteCooldown(int64_t playerId) const;

    // The friend with that id, or nullptr.
    Friend* GetFriendById(int64_t playerId);
    // Friends, and received invites, the player has not marked as seen.
    int UnseenFriends() const;
    int UnseenFriendInvites() const;
    const std::vector<Friend>& GetList(FriendType type) const;

    std::map<int64_t, int64_t> Cooldowns;
    protocol::List<protocol::FriendModule> foundPlayers;
    // The invites this player sent and that are not answered yet.
    protocol::List<protocol::FriendModule> SentInvites;

private:
    std::vector<Friend>& List(FriendType type);
    void Upsert(FriendType type, const protocol::FriendModule& data);

    std::map<FriendType, std::vector<Friend>> lists;
};

}  // namespace tolvan
