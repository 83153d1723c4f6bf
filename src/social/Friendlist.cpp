/*
 * Applies server messages to lists of players held by value and posts events once the lists have
 * changed. The template helpers look entries up by player id, so the same code serves friends and
 * invites. Put keeps an id unique on the lists it fills, which the counts and the friend limit
 * rely on. Most message handlers pick a list by friend type, change it and then tell listeners to
 * read the lists again.
 */
#include "social/Friendlist.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/FakeFriendConfigDesc.h"

namespace tolvan {

namespace {

// Returns the end iterator when no entry has the id, so callers compare before they dereference.
// Adding to or erasing from the list can invalidate the result.
template <class T>
typename std::vector<T>::iterator FindById(std::vector<T>& list, int64_t playerId) {
    return std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.PlayerId() == playerId; });
}

template <class T>
bool Contains(const std::vector<T>& list, int64_t playerId) {
    return std::any_of(list.begin(), list.end(), [&](const T& entry) { return entry.PlayerId() == playerId; });
}

// One removal is enough for the sent and received invites, because Put never lets an id appear
// twice there. A missing id is no error.
template <class T>
void RemoveFirst(std::vector<T>& list, int64_t playerId) {
    if (auto found = FindById(list, playerId); found != list.end()) list.erase(found);
}

// Tells whether the list shrank, so that RemoveFriend logs only a real removal.
template <class T>
bool RemoveAll(std::vector<T>& list, int64_t playerId) {
    const auto before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const T& entry) { return entry.PlayerId() == playerId; }),
               list.end());
    return list.size() != before;
}

// A player listed twice would count twice against the friend limit and show two rows: the
// newer record takes the place of the older.
template <class T>
void Put(std::vector<T>& list, const T& entry) {
    if (auto found = FindById(list, entry.PlayerId()); found != list.end()) *found = entry;
    else list.push_back(entry);
}

// Records with ids 5, 7, 5 give two entries: the third record takes the first one's place, and 7
// stays second.
template <class T>
void Fill(std::vector<T>& list, const protocol::List<protocol::FriendModule>& records) {
    list.clear();
    for (const protocol::FriendModule& record : records) Put(list, T(record));
}

// Changes the entry in place, where Put would replace the whole object. An unknown id is logged
// and not added, since an update is no proof that the player belongs on the list.
template <class T>
void Update(const protocol::FriendModule& module, std::vector<T>& list) {
    if (auto found = FindById(list, module.playerId); found != list.end()) {
        found->Update(module);
        return;
    }
    engine::Debug::LogWarning("Tried to update friend with playerId " + std::to_string(module.playerId) +
                              ", but no friend with that id could be found");
}

// `prefix` names the operation: "[AddFriend] Unknown friend type '" and its two siblings.
void LogUnknownType(const char* prefix, protocol::FriendType type) {
    engine::Debug::LogWarning(std::string(prefix) + std::to_string(static_cast<int>(type)) + "'");
}

int CountNew(const auto& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& entry) { return entry.IsNew(); }));
}

void PostListUpdated() { Game::EventBus().Post<TolvanEvent::OnFriendlistUpdated>(); }

}  // namespace

// The event comes last, so a listener never sees new friends beside old invites or cooldowns. The
// search result in foundPlayers is not part of this message and stays as it was.
void Friendlist::UpdateFriendlist(const protocol::FriendlistResponseModule& message) {
    Fill(friends, message.friendlist);
    Fill(friendInvites, message.pendingInvites);
    Fill(recentlyPlayed, message.recentlyPlayed);
    inviteCooldowns.clear();
    for (const auto& cooldown : message.cooldowns) inviteCooldowns[cooldown.playerId] = cooldown.cooldownUntil;
    Fill(myFriendInvites, message.myFriendInvites);
    PostListUpdated();
}

// A new friend or invite posts two events: its own from the overload called here, which carries
// the record, and then the general list refresh. A recent player posts only the refresh. The
// record is optional in the message, so it is checked before it is dereferenced.
void Friendlist::AddFriend(const protocol::FriendAddResponseModule& message) {
    if (message.friend_.empty()) {
        engine::Debug::LogWarning("Friendlist.AddFriend: empty friend record; skipped");
        return;
    }
    const protocol::FriendModule& data = *message.friend_;
    switch (message.friendType) {
        case FriendType::FRIEND:
            AddFriend(Friend(data));
            // The friendship settles the invite the player had sent; left on the list,
            // HasSentInviteTo would go on reporting it as open.
            RemoveFirst(myFriendInvites, data.playerId);
            break;
        case FriendType::FRIEND_INVITE: AddFriendInvite(FriendInvite(data)); break;
        case FriendType::RECENTLY_PLAYED: Put(recentlyPlayed, Friend(data)); break;
        default: LogUnknownType("[AddFriend] Unknown friend type '", message.friendType);
    }
    PostListUpdated();
}

// The entry is stored before the event goes out, so a listener that looks the friend up by id
// finds it.
void Friendlist::AddFriend(const Friend& friend_) {
    Put(friends, friend_);
    Game::EventBus().Post<TolvanEvent::FriendNew>(friend_);
}

void Friendlist::AddFriendInvite(const FriendInvite& invite) {
    Put(friendInvites, invite);
    Game::EventBus().Post<TolvanEvent::FriendInviteReceived>(invite);
}

// FRIEND_INVITE means the received invites here; those the player sent leave through AddFriend or
// an accepted answer. The refresh is posted even when nothing matched.
void Friendlist::RemoveFriend(const protocol::FriendRemoveResponseModule& message) {
    const int64_t id = message.playerId;
    const auto logIfRemoved = [id](bool removed, const char* what) {
        if (removed) engine::Debug::Log(std::string(what) + std::to_string(id));
    };
    switch (message.friendType) {
        case FriendType::FRIEND: logIfRemoved(RemoveAll(friends, id), "Removed friend with playerId "); break;
        case FriendType::FRIEND_INVITE:
            logIfRemoved(RemoveAll(friendInvites, id), "Removed friend request for playerId ");
            break;
        case FriendType::RECENTLY_PLAYED:
            logIfRemoved(RemoveAll(recentlyPlayed, id), "Removed recently played with playerId ");
            break;
        default: LogUnknownType("[RemoveFriend] Unknown friend type '", message.friendType);
    }
    PostListUpdated();
}

// The friend type must name the list that holds the player: a friend's record sent as
// RECENTLY_PLAYED does not reach the friends list.
void Friendlist::UpdateFriend(const protocol::FriendUpdateResponseModule& message) {
    if (message.friend_.empty()) {
        engine::Debug::LogWarning("Friendlist.UpdateFriend: empty friend record; skipped");
        return;
    }
    switch (message.friendType) {
        case FriendType::FRIEND: Update(*message.friend_, friends); break;
        case FriendType::FRIEND_INVITE: Update(*message.friend_, friendInvites); break;
        case FriendType::RECENTLY_PLAYED: Update(*message.friend_, recentlyPlayed); break;
        default: LogUnknownType("[UpdateFriend] Unknown friend type '", message.friendType);
    }
    PostListUpdated();
}

// An empty answer clears the earlier result and still posts, so listeners learn that the search
// has ended without a hit. Entries keep the order in which the server sent them.
void Friendlist::FindFriendByNameResponse(const protocol::List<protocol::FriendModule>& players) {
    engine::Debug::Log("find friend response: " + std::to_string(players.size()));
    foundPlayers.clear();
    for (const protocol::FriendModule& player : players) foundPlayers.emplace_back(player);
    Game::EventBus().Post<TolvanEvent::OnFindPlayerResponse>();
}

// The event is posted for each answer, a decline included, although a decline changes no list.
void Friendlist::FriendInviteResponse(const protocol::FriendModule& player,
                                      protocol::FriendInviteResponseModule::InviteState inviteState) {
    using InviteState = protocol::FriendInviteResponseModule::InviteState;
    const Friend answered(player);
    switch (inviteState) {
        case InviteState::ACCEPTED:
            // The open invite may have come from either side, so both lists are cleared of the
            // player; the one without an entry is left as it is.
            RemoveFirst(myFriendInvites, player.playerId);
            RemoveFirst(friendInvites, player.playerId);
            break;
        // Put keeps a repeated SENT answer for one player from listing the invite twice.
        case InviteState::SENT: Put(myFriendInvites, answered); break;
        case InviteState::DECLINED: break;
    }
    Game::EventBus().Post<TolvanEvent::OnFriendInviteResponse>(answered);
}

void Friendlist::SceneChange(int64_t, int32_t) { PostListUpdated(); }

void Friendlist::UpdateCooldown(int64_t playerId, int64_t cooldownUntil) { inviteCooldowns[playerId] = cooldownUntil; }

// With a stored end of 5000 this is true at 4999 and false at 5000. Expired entries are not erased
// here, so being in the map does not mean that a cooldown still runs; the comparison with server
// time decides.
bool Friendlist::HasInviteCooldown(int64_t playerId) const {
    const auto found = inviteCooldowns.find(playerId);
    return found != inviteCooldowns.end() && ServerTime::GetCurrentServerTime() < found->second;
}

// For a real friend the pointer leads into the friends vector. Adding, removing or refreshing
// friends can leave it dangling, so use it at once and keep the id instead.
Friend* Friendlist::GetFriendById(int64_t playerId) {
    if (auto found = FindById(friends, playerId); found != friends.end()) return &*found;
    if (playerId != FakeFriendConfigDesc::FakeFriendPlayerId) return nullptr;
    // The member gives the returned pointer something to refer to after the call. Each assignment
    // overwrites the previous fake friend, and a missing record empties it.
    fakeFriend = GetFakeFriendData();
    return fakeFriend ? &*fakeFriend : nullptr;
}

std::optional<Friend> Friendlist::GetFakeFriendData() {
    FrontEnd* frontEnd = FrontEnd::IsInstantiated() ? FrontEnd::Instance() : nullptr;
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().FakeFriendDesc() : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogWarning("Friendlist.GetFakeFriendData: no fake friend record loaded");
        return std::nullopt;
    }
    return Friend(desc->ToFriendModule());
}

// Both tables are read with the same index and need equal lengths. Index 6, for example, gives id
// 9006, "Test Friend 7", level 34, online, with a timestamp 720 seconds back. Only the friends
// list is replaced.
void Friendlist::UseTestData() {
    constexpr std::array<int32_t, 12> levels = {1, 4, 9, 15, 22, 28, 34, 41, 48, 56, 64, 73};
    constexpr std::array<int64_t, 12> secondsAgo = {80, 150, 240, 330, 450, 580, 720, 860, 1010, 1170, 1380, 1600};
    // The timestamps are in milliseconds, hence the factor 1000 on the seconds below.
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    friends.clear();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        protocol::FriendModule sample;
        sample.playerId = 9000 + static_cast<int64_t>(i);
        sample.name = "Test Friend " + std::to_string(i + 1);
        sample.level = levels[i];
        sample.state = i < 6 ? protocol::FriendModule::State::OFFLINE : protocol::FriendModule::State::ONLINE;
        sample.isNew = true;
        sample.timestamp = now - secondsAgo[i] * 1000;
        sample.sceneType = protocol::SceneType::FARM;
        sample.appearance = protocol::CharacterPartSelectionModule();
        friends.emplace_back(sample);
        engine::Debug::Log("Friend received: " + friends.back().ToString());
    }
}

int Friendlist::UnseenFriends() const { return CountNew(friends); }

int Friendlist::UnseenFriendInvites() const { return CountNew(friendInvites); }

bool Friendlist::IsFriend(int64_t playerId) const { return Contains(friends, playerId); }

bool Friendlist::HasSentInviteTo(int64_t playerId) const { return Contains(myFriendInvites, playerId); }

}  // namespace tolvan
