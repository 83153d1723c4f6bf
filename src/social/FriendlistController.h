#pragma once

// Turns the player's friend actions into requests; it holds no state. Adds and accepts are
// refused here, with the max-friends popup, while the friend list is full: the server
// would refuse them as well.

#include <cstdint>
#include <functional>
#include <string>

namespace tolvan {

namespace protocol {
class CharacterPartSelectionModule;
}

class FriendlistController {
public:
    FriendlistController() = default;

    void AcceptFriendInvite(int64_t playerId);
    void DenyFriendInvite(int64_t playerId);
    // Sends the invite and posts `FriendInviteSent`; the server's answer puts it on the
    // list of sent invites.
    void AddFriend(int64_t playerId, const std::string& playerName,
                   const protocol::CharacterPartSelectionModule& portraitAppearance);
    void RemoveFriend(int64_t playerId);
    void FindFriendByName(const std::string& name);
    // Marks the friends, or the received invites, as seen, while any is not.
    void ReportFriendlistTabOpened();
    void ReportFriendInvitesTabOpened();

    // The friends (the built-in fake friend is not among them) reach the design's limit.
    static bool IsFriendlistFull();
    static void DisplayMaxFriendsReachedPopup();
    // The window that says so; the user interface installs it.
    static std::function<void()>& MaxFriendsReachedPopup();
};

}  // namespace tolvan
