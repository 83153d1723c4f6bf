#pragma once

// The friend list window: the player's friends, the invites received and sent, the players
// met lately and the friends who ask for help with cargo, one list at a time under its tab,
// and a search by name. It reads the friend lists and asks the friend-list controller for
// every action; the server's answers refill the list shown. While it is open the own farmer
// shows the others that the player is busy with friends.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "protocol/FriendModule.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ComponentTemplate;
class FriendlistFriendsItemUi;
class FriendlistTabUi;
class NotificationBadge;
class PopupHeader;
class TooltipUi;

enum class FriendlistMode { Undefined = 0, Friends = 1, FriendInvites = 2, RecentPlayers = 3, FindFriend = 4, HelpFriends = 5 };

class FriendlistUi : public BaseWindow {
public:
    // The progression entry of the context tutorial that introduces the referral.
    static constexpr int32_t ReferralIntroducedDescId = 370006;
    // The cargo board's record: friends ask for help with its crates.
    static constexpr int32_t CargoboardDescId = 560001;
    // Whether the player's cargo board is open to them; the social feature connects it.
    static inline std::function<bool()> IsCargoboardUnlocked;

    engine::Handle<PopupHeader> header;
    engine::Handle<FriendlistTabUi> tabFriends;
    engine::Handle<FriendlistTabUi> tabRecentPlayers;
    engine::Handle<FriendlistTabUi> tabFriendInvites;
    engine::Handle<FriendlistTabUi> tabHelpFriends;
    engine::Handle<engine::Transform> listItemsRoot;
    engine::Handle<TolvanText> txtNoFriends;
    engine::Handle<TolvanText> txtGiftsRemaining;
    engine::Handle<TolvanText> txtFertilizerRemaining;
    engine::Handle<engine::Image> giftIcon;
    engine::Handle<engine::Image> fertilizerIcon;
    engine::Handle<TolvanButton> friendReferralButton;
    engine::Handle<NotificationBadge> friendReferralBadge;
    // Undefined until the window is made, so that its first fill is a switch to the friends.
    FriendlistMode currentListMode = FriendlistMode::Undefined;
    std::vector<engine::Handle<FriendlistFriendsItemUi>> friendlistFriendsItemsUi;
    engine::Handle<TooltipUi> tooltip;

    // Registers "Tolvan.FriendlistUi" and its rows (once).
    static void RegisterType();

    void Open() override;
    void OpenWithTab(FriendlistMode tab);
    void Close() override;
    void ChangeListMode(FriendlistMode listMode);
    void FillList(FriendlistMode listMode);
    // The received invites, then the sent ones; returns how many rows that made.
    int FillInviteList();
    void FillFindPlayerList();
    void OnFriendInviteResponse();
    void ClearList();
    void UpdateList();
    void ReportTabOpened(FriendlistMode listMode);
    void UpdateAvailableGifts(int32_t count);
    void UpdateAvailableFertilizers(int32_t count);
    void UpdateNotificationBadges();
    void UpdateReferalNotificationBadge();
    // Some friend asks for more cargo help than the player has seen; a stored count above
    // the friend's present one comes down to it on the way.
    bool HasHelpRequests();
    void MarkHelpTabAsSeen();
    // Online before offline, then the higher level, then the later last visit.
    static std::vector<protocol::FriendModule> SortFriendList(std::vector<protocol::FriendModule> list);
    static bool CargoboardUnlocked();

    void OnApplicationPause(bool paused) override;

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    // A row of that template under listItemsRoot; null (logged) without either.
    template <class Row>
    Row* CreateRow(const ComponentTemplate* rowTemplate);
    void FillFriends(bool refresh);
    void FillRecentPlayers();
    void FillHelpFriends();
    void FillFoundPlayers(const std::vector<protocol::FriendModule>& players);
    void ShowHeader(const char* headerKey, const char* emptyKey);
    void ShowEmpty(bool empty);
    void OnFriendlistUpdated() { UpdateList(); }
    void OnGiftsRemainingUpdated(int32_t count) { UpdateAvailableGifts(count); }
    void OnAvailableFertilizersUpdated(int32_t count) { UpdateAvailableFertilizers(count); }
    void OpenReferral();
};

}  // namespace tolvan
