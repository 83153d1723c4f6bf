#pragma once

// The friends to take along to a scene group (a shared zone or an expedition): the online
// friends, best first, each with an invite button; an invitation travels with the player and
// the friend is asked to join. In expedition mode the player may also go alone.
// Opened by a travel post's tap and by the world map's travel buttons; it remembers the last
// scene group and refills for it whenever the friend list changes while it is open.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "protocol/FriendModule.h"
#include "social/FriendMapQuestStatusData.h"
#include "social/ui/MatchmakingFriendlistFriendsItemUi.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MatchmakingFriendlistUi : public BaseWindow {
public:
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<TolvanButton> goAloneButton;
    // The area around the window; a tap there closes it.
    engine::Handle<TolvanButton> exitBgAreaTrigger;
    engine::Handle<TolvanText> txtHeader;
    engine::Handle<engine::Transform> listItemsRoot;
    engine::Handle<TolvanText> txtNoFriends;
    engine::Handle<engine::GameObject> buttonsContainer;
    std::vector<engine::Handle<MatchmakingFriendlistFriendsItemUi>> friendItemUiList;
    bool isExpedition = false;
    int32_t sceneGroupDescId = -1;

    // Registers "Tolvan.MatchmakingFriendlistUi" (once).
    static void RegisterType();

    // The online friends to list, best first: higher level, then the later last visit. The
    // stand-in friend of new players is never listed.
    static std::vector<protocol::FriendModule> SortFriendList(const std::vector<protocol::FriendModule>& friends);

    // Fills the list for the scene group; the caller opens the window afterwards.
    // showInfoPanel absent counts as true.
    void Setup(int32_t sceneGroupDescId, bool isExpedition, std::optional<bool> showInfoPanel = std::nullopt);
    void FillList(int32_t sceneGroupDescId);
    void ClearList();
    // Marks each listed friend by the answer; an answer for another destination than the one
    // shown is a late one and changes nothing.
    void HandleFriendDailyQuestStatusReceived(const FriendMapQuestStatusData& data);
    static bool HasCompletedDailyQuest(const FriendMapQuestStatusData& data, int64_t friendPlayerId);
    void Close() override;

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnFriendlistUpdated();
    // A row from the invite group's friend item template under listItemsRoot; null (logged)
    // without the template.
    MatchmakingFriendlistFriendsItemUi* CreateFriendItem();
    void InviteFriend(const protocol::FriendModule& friendBase);
};

}  // namespace tolvan
