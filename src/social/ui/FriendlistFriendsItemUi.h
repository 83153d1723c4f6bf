#pragma once

// A row of the friends tab: visit the friend's farm, send the day's gift, remove the friend
// after a confirmation, and a badge with the friend's open cargo requests. The last row can
// stand for the built-in fake friend, who cannot be removed.

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "social/ui/FriendlistBaseItemUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class DeactivatableButtonUi;
class NotificationBadge;

class FriendlistFriendsItemUi : public FriendlistBaseItemUi {
public:
    static constexpr int64_t FakeFriendPlayerId = -2;

    engine::Handle<TolvanButton> btnInviteToMyFarm;
    engine::Handle<TolvanButton> btnVisitFriendFarm;
    engine::Handle<TolvanButton> btnGift;
    engine::Handle<engine::GameObject> giftCheckmark;
    engine::Handle<engine::GameObject> giftSentBubble;
    engine::Handle<DeactivatableButtonUi> btnRemoveFriend;
    engine::Handle<::tolvan::NotificationBadge> NotificationBadge;
    int64_t friendId = 0;

    static void RegisterType();

    void SetContent(const protocol::FriendModule& friendBase) override;
    void UpdateGiftButton();
    void ConvertToFakeFriend();
    // The friend's farm can be visited from here: not while on it, not after it refused a join.
    static bool CanVisit(int64_t playerId);

    void Awake() override;
    void OnDestroy() override;

private:
    void SendGift();
    void ConfirmRemoval();
    void OnGiftsRemainingUpdated() { UpdateGiftButton(); }
};

}  // namespace tolvan
