#pragma once

// The client's copy of the player's social graph: the friends, the invites received and
// still open, the players recently played with, the last search by name, the invites the
// player sent that are still open, and the invite cooldowns. It changes only when the
// server says so; every change posts an event the friend windows follow.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/FriendAddResponseModule.h"
#include "protocol/FriendInviteResponseModule.h"
#include "protocol/FriendRemoveResponseModule.h"
#include "protocol/FriendUpdateResponseModule.h"
#include "protocol/FriendlistResponseModule.h"
#include "social/FriendBase.h"

namespace tolvan {

class Friendlist {
public:
    using FriendType = protocol::FriendType;

    Friendlist() = default;

    // Replaces all five lists and the cooldowns; posts `OnFriendlistUpdated` once. New
    // records replace the old, so a full refresh clears every farm-join block.
    void UpdateFriendlist(const protocol::FriendlistResponseModule& message);
    // Refreshes the entry with that player id on the named list; posts `OnFriendlistUpdated`.
    void UpdateFriend(const protocol::FriendUpdateResponseModule& message);
    // A new friend, a received invite or a recent player; then `OnFriendlistUpdated`.
    void AddFriend(const protocol::FriendAddResponseModule& message);
    // Appends the friend (a friend already listed is replaced) and posts `FriendNew`.
    void AddFriend(const Friend& friend_);
    // Appends the invite (an open invite of the same player is replaced) and posts
    // `FriendInviteReceived`.
    void AddFriendInvite(const FriendInvite& invite);
    void RemoveFriend(const protocol::FriendRemoveResponseModule& message);
    // Replaces the search result; posts `OnFindPlayerResponse`.
    void FindFriendByNameResponse(const protocol::List<protocol::FriendModule>& players);
    // The answer to an invite: a sent one is kept, an accepted one leaves both invite lists
    // (the server adds the friend with its own message); posts `OnFriendInviteResponse`.
    void FriendInviteResponse(const protocol::FriendModule& player,
                              protocol::FriendInviteResponseModule::InviteState inviteState);
    // A friend changed scene: the list windows refresh (`OnFriendlistUpdated`); neither
    // value is kept.
    void SceneChange(int64_t playerId, int32_t sceneType);
    void UpdateCooldown(int64_t playerId, int64_t cooldownUntil);
    // The server takes no new invite to the player before the stored end (the end itself
    // counts as over). The friend windows do not ask.
    bool HasInviteCooldown(int64_t playerId) const;

    // The friend with that id; for -2, when no friend has it, the built-in fake friend,
    // built afresh on every call (the pointer lasts until the next such call). Invites,
    // recent and found players are not searched. Null otherwise.
    Friend* GetFriendById(int64_t playerId);
    // The built-in fake friend from its design record, a new object on every call; none
    // (logged) while the record is not loaded.
    static std::optional<Friend> GetFakeFriendData();
    // Twelve sample friends in place of the list, for trying the friend windows without a
    // server. Posts nothing; only the developer console of a non-release build calls it.
    void UseTestData();

    const std::vector<Friend>& Friends() const { return friends; }
    const std::vector<FriendInvite>& FriendInvites() const { return friendInvites; }
    const std::vector<Friend>& RecentlyPlayed() const { return recentlyPlayed; }
    const std::vector<Friend>& FoundPlayers() const { return foundPlayers; }
    const std::vector<Friend>& MyFriendInvites() const { return myFriendInvites; }
    const std::map<int64_t, int64_t>& InviteCooldowns() const { return inviteCooldowns; }
    // Friends, and received invites, the player has not marked as seen.
    int UnseenFriends() const;
    int UnseenFriendInvites() const;
    // Whether the id is among the friends, or among the invites the player sent.
    bool IsFriend(int64_t playerId) const;
    bool HasSentInviteTo(int64_t playerId) const;

private:
    std::vector<Friend> friends;
    std::vector<FriendInvite> friendInvites;
    std::vector<Friend> recentlyPlayed;
    std::vector<Friend> foundPlayers;
    std::vector<Friend> myFriendInvites;
    std::map<int64_t, int64_t> inviteCooldowns;
    // The fake friend `GetFriendById(-2)` last built.
    std::optional<Friend> fakeFriend;
};

}  // namespace tolvan
