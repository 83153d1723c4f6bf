/*
 * Drives a friend's row with visiting, gifting and removal. SetContent resets the row and binds
 * its buttons, and UpdateGiftButton derives the gift state from the gifting manager. Visiting acts
 * on an id fixed when the row was filled, while gifting and removal go through a handle to the row
 * and read friendId at the click.
 */
#include "social/ui/FriendlistFriendsItemUi.h"

#include <algorithm>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/Friendlist.h"
#include "social/FriendlistController.h"
#include "social/GiftingManager.h"
#include "social/ui/DeactivatableButtonUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/views/FarmView.h"

namespace tolvan {

namespace {

void Show(engine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

}  // namespace

// The badge class is written with its full namespace because the field of the same name hides it
// inside this class.
void FriendlistFriendsItemUi::RegisterType() {
    static const bool registered = [] {
        FriendlistBaseItemUi::RegisterType();
        DeactivatableButtonUi::RegisterType();
        ::tolvan::NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<FriendlistFriendsItemUi>("Tolvan.FriendlistFriendsItemUi")
            .Base<FriendlistBaseItemUi>()
            .Field("btnInviteToMyFarm", &FriendlistFriendsItemUi::btnInviteToMyFarm)
            .Field("btnVisitFriendFarm", &FriendlistFriendsItemUi::btnVisitFriendFarm)
            .Field("btnGift", &FriendlistFriendsItemUi::btnGift)
            .Field("giftCheckmark", &FriendlistFriendsItemUi::giftCheckmark)
            .Field("giftSentBubble", &FriendlistFriendsItemUi::giftSentBubble)
            .Field("btnRemoveFriend", &FriendlistFriendsItemUi::btnRemoveFriend)
            .Field("NotificationBadge", &FriendlistFriendsItemUi::NotificationBadge);
        return true;
    }();
    (void)registered;
}

void FriendlistFriendsItemUi::Awake() {
    // Listens from Awake until OnDestroy, which must remove the same object and method so that the
    // bus does not call a destroyed row.
    Game::EventBus().Listen<TolvanEvent::GiftsRemainingUpdated>(this, &FriendlistFriendsItemUi::OnGiftsRemainingUpdated);
}

void FriendlistFriendsItemUi::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::GiftsRemainingUpdated>(this,
                                                                   &FriendlistFriendsItemUi::OnGiftsRemainingUpdated);
}

// False on the farm the player is already visiting and for a friend whose farm is blocked for
// joining. Someone missing from the friend list counts as open to visits.
bool FriendlistFriendsItemUi::CanVisit(int64_t playerId) {
    // The cast gives null when the current level is not a farm, and then the owner check is
    // skipped.
    const auto* farm = dynamic_cast<const FarmView*>(Game::GameLevel().Get());
    if (farm != nullptr && farm->OwnerId == playerId) return false;
    const Friend* known = Game::Friendlist().GetFriendById(playerId);
    return known == nullptr || !known->FarmJoinBlocked;
}

void FriendlistFriendsItemUi::SetContent(const protocol::FriendModule& friendBase) {
    FriendlistBaseItemUi::SetContent(friendBase);
    friendId = friendBase.playerId;
    const int64_t id = friendId;
    // A re-used row starts over as a new one: every button back, no bubble of an earlier gift.
    Show(btnInviteToMyFarm.Get(), true);
    Show(btnRemoveFriend.Get(), true);
    if (engine::GameObject* bubble = giftSentBubble.Get()) bubble->SetActive(false);
    Bind(btnVisitFriendFarm, [id] { Game::TravelToFriendFarm(id); });
    if (TolvanButton* visit = btnVisitFriendFarm.Get()) visit->SetInteractable(CanVisit(id));
    Bind(btnInviteToMyFarm, [] { engine::Debug::LogError("Send invitation to my friend to join my farm"); });
    if (DeactivatableButtonUi* remove = btnRemoveFriend.Get()) {
        // A handle rather than this, so a click after the row is gone does nothing.
        Bind(remove->Button, [self = engine::Handle<FriendlistFriendsItemUi>(this)] {
            if (FriendlistFriendsItemUi* item = self.Get()) item->ConfirmRemoval();
        });
    }
    Bind(btnGift, [self = engine::Handle<FriendlistFriendsItemUi>(this)] {
        if (FriendlistFriendsItemUi* item = self.Get()) item->SendGift();
    });
    // Comes last because it reads friendId, which must already be that of the new player.
    UpdateGiftButton();
}

void FriendlistFriendsItemUi::ConfirmRemoval() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // Copied before the popup opens: if the row is refilled while the question is on screen, the
    // friend it was asked about is still the one removed.
    const int64_t id = friendId;
    ui->OpenElement<ConfirmPopup>([id](ConfirmPopup& popup) {
        popup.Setup("friendlist.removefriendpopup.header", "friendlist.removefriendpopup.body",
                    "friendlist.removefriendpopup.ok", "friendlist.removefriendpopup.cancel",
                    [id] { Game::FriendlistController().RemoveFriend(id); }, nullptr, {},
                    ConfirmPopup::CancelBtnColor::Red);
    });
}

void FriendlistFriendsItemUi::SendGift() {
    Game::Gifting().SendGiftTo(friendId, false);
    // The row shows the gift as sent straight away. The refresh at the end then sets the button
    // and the checkmark again from the manager, which has the last word; the bubble is not part of
    // it and stays until the next SetContent.
    if (TolvanButton* gift = btnGift.Get()) gift->SetInteractable(false);
    if (engine::GameObject* check = giftCheckmark.Get()) check->SetActive(true);
    if (engine::GameObject* bubble = giftSentBubble.Get()) bubble->SetActive(true);
    UpdateGiftButton();
}

void FriendlistFriendsItemUi::UpdateGiftButton() {
    const GiftingManager& gifting = Game::Gifting();
    if (TolvanButton* gift = btnGift.Get()) gift->SetInteractable(gifting.CanGiftTo(friendId));
    // The checkmark follows the list of today's outgoing gifts, not CanGiftTo, so a button can be
    // disabled without a checkmark beside it.
    const bool sent = std::find(gifting.DailyOutgoing.begin(), gifting.DailyOutgoing.end(), friendId) !=
                      gifting.DailyOutgoing.end();
    if (engine::GameObject* check = giftCheckmark.Get()) check->SetActive(sent);
}

// Has to be called after SetContent, which would bind the visit to the record's own id again and
// bring both hidden buttons back.
void FriendlistFriendsItemUi::ConvertToFakeFriend() {
    Bind(btnVisitFriendFarm, [] { Game::TravelToFriendFarm(FakeFriendPlayerId); });
    Show(btnInviteToMyFarm.Get(), false);
    Show(btnRemoveFriend.Get(), false);
}

}  // namespace tolvan
