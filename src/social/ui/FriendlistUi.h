#pragma once

// The friend list window: the player's friends, the invites received and sent, and the
// players met lately, one list at a time under its tab. It reads the friend lists and asks
// the friend-list controller for every action; the server's answers refill the list shown.
// While it is open the own farmer shows the others that the player is busy with friends.

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/math/Transform.h"
#include "protocol/FriendModule.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class FriendlistBaseItemUi;
class FriendlistFriendsItemUi;
class ComponentTemplate;

enum class FriendlistMode { Undefined = 0, Friends = 1, FriendInvites = 2, RecentPlayers = 3, FindFriend = 4, HelpFriends = 5 };

class FriendlistUi : public BaseWindow {
public:
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<TolvanText> headerText;
    engine::Handle<TolvanButton> tabFriends;
    engine::Handle<TolvanButton> tabFriendInvites;
    engine::Handle<TolvanButton> tabRecentPlayers;
    engine::Handle<engine::Transform> listItemsRoot;
    engine::Handle<TolvanText> txtNoFriends;
    engine::Handle<TolvanText> txtGiftsRemaining;
    engine::Handle<TolvanButton> friendReferralButton;
    FriendlistMode currentListMode = FriendlistMode::Friends;
    std::vector<engine::Handle<FriendlistFriendsItemUi>> friendlistFriendsItemsUi;

    // Registers "Tolvan.FriendlistUi" and its rows (once).
    static void RegisterType();

    void Open() override;
    void OpenWithTab(FriendlistMode tab);
    void Close() override;
    void ChangeListMode(FriendlistMode listMode);
    void FillList(FriendlistMode listMode);
    // The received invites, then the sent ones; returns how many rows that made.
    int FillInviteList();
    void ClearList();
    void UpdateList();
    void UpdateAvailableGifts(int32_t count);
    // Online before offline, then the higher level, then the later last visit.
    static std::vector<protocol::FriendModule> SortFriendList(std::vector<protocol::FriendModule> list);

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    // A row of that template under listItemsRoot; null (logged) without either.
    template <class Row>
    Row* CreateRow(const ComponentTemplate* rowTemplate);
    void ShowHeader(const char* headerKey, const char* emptyKey, bool empty);
    void FadeCornerMenus(bool in);
    void OnFriendlistUpdated() { UpdateList(); }
    void OnGiftsRemainingUpdated(int32_t count) { UpdateAvailableGifts(count); }
};

}  // namespace tolvan
