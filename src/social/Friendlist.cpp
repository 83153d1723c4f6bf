#include "social/Friendlist.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"

namespace tolvan {

namespace {
template <class List>
void RemoveById(List& list, int64_t playerId) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& entry) {
                                  if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, Friend>) {
                                      return entry.PlayerId() == playerId;
                                  } else {
                                      return entry.playerId == playerId;
                                  }
                              }),
               list.end());
}
bool IsKnownType(protocol::FriendType type) {
    return type == protocol::FriendType::FRIEND || type == protocol::FriendType::FRIEND_INVITE ||
           type == protocol::FriendType::RECENTLY_PLAYED;
}

// A list type the client does not know is the server's mistake: it must not open a list
// of its own that no window shows.
bool CheckType(protocol::FriendType type, const char* operation) {
    if (IsKnownType(type)) return true;
    engine::Debug::LogWarning(std::string(operation) + std::to_string(static_cast<int>(type)) + "'");
    return false;
}
}  // namespace

Friend::Friend(int64_t playerId, std::string name, const protocol::CharacterPartSelectionModule& appearance) {
    Data.playerId = playerId;
    Data.name = std::move(name);
    Data.appearance = appearance;
}

std::vector<Friend>& Friendlist::List(FriendType type) { return lists[type]; }

const std::vector<Friend>& Friendlist::GetList(FriendType type) const {
    static const std::vector<Friend> none;
    auto found = lists.find(type);
    return found == lists.end() ? none : found->second;
}

void Friendlist::Upsert(FriendType type, const protocol::FriendModule& data) {
    std::vector<Friend>& list = List(type);
    for (Friend& entry : list) {
        if (entry.PlayerId() == data.playerId) {
            entry.Data = data;
            return;
        }
    }
    list.emplace_back(data);
}

void Friendlist::UpdateFriendlist(const protocol::FriendlistResponseModule& message) {
    // The join block is this run's knowledge and survives a list refresh.
    std::vector<int64_t> blocked;
    for (const Friend& entry : GetList(FriendType::FRIEND))
        if (entry.FarmJoinBlocked) blocked.push_back(entry.PlayerId());
    lists.clear();
    for (const auto& data : message.friendlist) Upsert(FriendType::FRIEND, data);
    for (const auto& data : message.pendingInvites) Upsert(FriendType::FRIEND_INVITE, data);
    for (const auto& data : message.recentlyPlayed) Upsert(FriendType::RECENTLY_PLAYED, data);
    for (Friend& entry : List(FriendType::FRIEND))
        if (std::find(blocked.begin(), blocked.end(), entry.PlayerId()) != blocked.end()) entry.FarmJoinBlocked = true;
    SentInvites.assign(message.myFriendInvites.begin(), message.myFriendInvites.end());
    Cooldowns.clear();
    for (const auto& cooldown : message.cooldowns) Cooldowns[cooldown.playerId] = cooldown.cooldownUntil;
    Game::EventBus().Post<TolvanEvent::OnFriendlistUpdated>();
}

void Friendlist::UpdateFriend(const protocol::FriendUpdateResponseModule& message) {
    if (message.friend_.empty()) {
        engine::Debug::LogWarning("Friendlist.UpdateFriend: empty friend record; skipped");
        return;
    }
    if (CheckType(message.friendType, "[UpdateFriend] Unknown friend type '"))
        Upsert(message.friendType, *message.friend_);
    Game::EventBus().Post<TolvanEvent::OnFriendlistUpdated>();
}

void Friendlist::AddFriend(const protocol::FriendAddResponseModule& message) {
    if (message.friend_.empty()) {
        engine::Debug::LogWarning("Friendlist.AddFriend: empty friend record; skipped");
        return;
    }
    const protocol::FriendModule& data = *message.friend_;
    if (!CheckType(message.friendType, "[AddFriend] Unknown friend type '")) {
        Game::EventBus().Post<TolvanEvent::OnFriendlistUpdated>();
        return;
    }
    if (message.friendType == FriendType::FRIEND) {
        RemoveById(List(FriendType::FRIEND_INVITE), data.playerId);
        RemoveById(SentInvites, data.playerId);
    }
    Upsert(message.friendType, data);
    if (message.friendType == FriendType::FRIEND) Game::EventBus().Post<TolvanEvent::FriendNew>(Friend(data));
    if (message.friendType == FriendType::FRIEND_INVITE)
        Game::EventBus().Post<TolvanEvent::FriendInviteReceived>(FriendInvite(data));
    Game::EventBus().Post<TolvanEvent::OnFriendlistUpdated>();
}

void Friendlist::RemoveFriend(const protocol::FriendRemoveResponseModule& message) {
    if (CheckType(message.friendType, "[RemoveFriend] Unknown friend type '"))
        RemoveById(List(message.friendType), message.playerId);
    if (message.friendType == FriendType::FRIEND_INVITE) RemoveById(SentInvites, message.playerId);
    Game::EventBus().Post<TolvanEvent::OnFriendlistUpdated>();
}

void Friendlist::FindFriendByNameResponse(const protocol::List<protocol::FriendModule>& players) {
    foundPlayers = players;
    Game::EventBus().Post<TolvanEvent::OnFindPlayerResponse>();
}

void Friendlist::FriendInviteResponse(const protocol::FriendModule& player,
                                      protocol::FriendInviteResponseModule::InviteState inviteState) {
    using InviteState = protocol::FriendInviteResponseModule::InviteState;
    switch (inviteState) {
        case InviteState::SENT:
            RemoveById(SentInvites, player.playerId);
            SentInvites.push_back(player);
            break;
        case InviteState::ACCEPTED:
            RemoveById(SentInvites, player.playerId);
            RemoveById(List(FriendType::FRIEND_INVITE), player.playerId);
            Upsert(FriendType::FRIEND, player);
            break;
        case InviteState::DECLINED:
            RemoveById(SentInvites, player.playerId);
            RemoveById(List(FriendType::FRIEND_INVITE), player.playerId);
            break;
    }
    Game::EventBus().Post<TolvanEvent::OnFriendInviteResponse>(inviteState);
}

void Friendlist::SceneChange(int64_t, int32_t) { Game::EventBus().Post<TolvanEvent::OnFriendlistUpdated>(); }

void Friendlist::UpdateCooldown(int64_t playerId, int64_t cooldownUntil) { Cooldowns[playerId] = cooldownUntil; }

bool Friendlist::HasInviteCooldown(int64_t playerId) const {
    const auto found = Cooldowns.find(playerId);
    return found != Cooldowns.end() && ServerTime::GetCurrentServerTime() < found->second;
}

std::string Friend::ToString() const {
    return "Friend(PlayerId=" + std::to_string(Data.playerId) + ", Name=" + Data.name +
           ", State=" + std::string(protocol::enumName(Data.state)) + ", TimeStamp=" + std::to_string(Data.timestamp) +
           ")";
}

namespace {

int CountNew(const std::vector<Friend>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Friend& entry) { return entry.Data.isNew; }));
}

}  // namespace

int Friendlist::UnseenFriends() const { return CountNew(GetList(FriendType::FRIEND)); }

int Friendlist::UnseenFriendInvites() const { return CountNew(GetList(FriendType::FRIEND_INVITE)); }

Friend* Friendlist::GetFriendById(int64_t playerId) {
    auto found = lists.find(FriendType::FRIEND);
    if (found == lists.end()) return nullptr;
    for (Friend& entry : found->second)
        if (entry.PlayerId() == playerId) return &entry;
    return nullptr;
}

}  // namespace tolvan
