#pragma once

// The friend, invite and recently-played lists, the invite cooldowns and the last search.

#include <cstdint>
#include <map>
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

    int64_t PlayerId() const { return Data.playerId; }

    protocol::FriendModule Data;
    // The friend's farm cannot be joined (the server refused once this run).
    bool FarmJoinBlocked = false;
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
    void AddFriend(const protocol::FriendAddResponseModule& message);
    void RemoveFriend(const protocol::FriendRemoveResponseModule& message);
    // Replaces the search result; posts `OnFindPlayerResponse`.
    void FindFriendByNameResponse(const std::vector<protocol::FriendModule>& players);
    // Updates the invite lists; posts `OnFriendInviteResponse` with the invite state.
    void FriendInviteResponse(const protocol::FriendModule& player,
                              protocol::FriendInviteResponseModule::InviteState inviteState);
    // A friend changed scene: the list windows refresh (`OnFriendlistUpdated`); neither
    // value is kept.
    void SceneChange(int64_t playerId, int32_t sceneType);
    void UpdateCooldown(int64_t playerId, int64_t cooldownUntil);

    // The friend with that id, or nullptr.
    Friend* GetFriendById(int64_t playerId);
    const std::vector<Friend>& GetList(FriendType type) const;

    std::map<int64_t, int64_t> Cooldowns;
    std::vector<protocol::FriendModule> SearchResult;
    // The invites this player sent and that are not answered yet.
    std::vector<protocol::FriendModule> SentInvites;

private:
    std::vector<Friend>& List(FriendType type);
    void Upsert(FriendType type, const protocol::FriendModule& data);

    std::map<FriendType, std::vector<Friend>> lists;
};

}  // namespace tolvan
