/*
 * Shows a friend notification and, for a received invite, lets the player accept or decline it
 * from the toast. SetContent copies the mode and friend out of the record, and the time-out,
 * portrait, message and buttons all follow from those two. Each button listener sends its answer
 * to the friend list controller and then closes the toast, and Close unbinds both buttons.
 */
#include "ui/popups/FriendInviteAnnouncementUi.h"

#include <memory>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "social/FarmerPortraitGenerator.h"
#include "social/FriendlistController.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/NotificationPopup.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {

void FriendInviteAnnouncementUi::RegisterType() {
    static const bool registered = [] {
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<FriendInviteAnnouncementUi>("Tolvan.FriendInviteAnnouncementUi")
            .Base<AnnouncementUiBase>()
            .Field("messageText", &FriendInviteAnnouncementUi::messageText)
            .Field("caracterPortraitImage", &FriendInviteAnnouncementUi::caracterPortraitImage)
            .Field("acceptButton", &FriendInviteAnnouncementUi::acceptButton)
            .Field("declineButton", &FriendInviteAnnouncementUi::declineButton);
        return true;
    }();
    (void)registered;
}

void FriendInviteAnnouncementUi::ShowMaxFriendsReached() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->OpenElement<NotificationPopup>([](NotificationPopup& popup) {
        popup.Setup("popup.notification.friendlist.maxreached.header", "popup.notification.friendlist.maxreached.text");
        popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen, "popup.notification.friendlist.maxreached.ok");
    });
}

// Only a received invite can use the configured time: a record value of 20 gives 20.0, while 0 or
// a negative value falls back to DefaultTimeOut. The other modes get ShortTimeOut, 3.0, without a
// lookup.
float FriendInviteAnnouncementUi::TimeOutFor(FriendInviteAnnouncementMode mode) {
    if (mode != FriendInviteAnnouncementMode::InviteReceived) return ShortTimeOut;
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().FriendlistDesc() : nullptr;
    // Without the record the invite gets the toasts' usual time; it stays on the friend list.
    if (desc == nullptr || desc->timeout <= 0) return DefaultTimeOut;
    return static_cast<float>(desc->timeout);
}

void FriendInviteAnnouncementUi::SetContent(const IAnnouncementData& data) {
    // The cast to a pointer gives null for another kind of record, which is logged and leaves the
    // toast's earlier state unchanged.
    const auto* record = dynamic_cast<const FriendInviteAnnouncementData*>(&data);
    if (record == nullptr) {
        engine::Debug::LogError(std::string("FriendInviteAnnouncementUi: expected FriendInviteAnnouncementData but got ") +
                                data.TypeName());
        return;
    }
    // The mode and friend are set before anything else, because GetMessageText and BindButtons
    // read them from the members. The friend is held by value, so the toast does not depend on the
    // record afterwards.
    notificationMode = record->Mode;
    shownFriend = record->Friend;
    TimeOut = TimeOutFor(notificationMode);
    if (engine::Image* portrait = caracterPortraitImage.Get()) {
        // The appearance may be absent, so it is dereferenced only after this check. Without one
        // the image is hidden, which also keeps a portrait from an earlier friend from showing.
        const bool hasAppearance = shownFriend.HasAppearance();
        if (hasAppearance)
            Game::FarmerPortraitGenerator().GeneratePortrait(*shownFriend.Data.appearance, caracterPortraitImage,
                                                             IconSnapshotAlignment::Center);
        portrait->gameObject()->SetActive(hasAppearance);
    }
    if (TolvanText* message = messageText.Get()) message->SetText(GetMessageText());
    // Sent invites and new friends need no answer, so both buttons are hidden for them.
    const bool answerable = notificationMode == FriendInviteAnnouncementMode::InviteReceived;
    if (TolvanButton* accept = acceptButton.Get()) accept->gameObject()->SetActive(answerable);
    if (TolvanButton* decline = declineButton.Get()) decline->gameObject()->SetActive(answerable);
    if (answerable) BindButtons();
}

std::string FriendInviteAnnouncementUi::GetMessageText() const {
    const char* key = nullptr;
    switch (notificationMode) {
        case FriendInviteAnnouncementMode::InviteSent: key = "friendlist.notification.invite_sent"; break;
        case FriendInviteAnnouncementMode::InviteReceived: key = "friendlist.notification.friend_invite"; break;
        case FriendInviteAnnouncementMode::NewFriend: key = "friendlist.notification.new_friend"; break;
    }
    // Reached only when the mode holds a value outside the three cases. The fixed text that is
    // returned is not localized.
    if (key == nullptr) {
        engine::Debug::LogError("Unsupported notification mode");
        return "Unexpected notification";
    }
    // Another player's name is never a text key and never markup.
    return LocalizableString(key, false, "friendname", OutsideText{shownFriend.Name()}).ToString();
}

void FriendInviteAnnouncementUi::BindButtons() {
    // Clears listeners from an earlier invite; otherwise one tap would also answer that earlier
    // player.
    UnbindButtons();
    const engine::Handle<FriendInviteAnnouncementUi> self(this);
    // The id is copied into the listeners, so each answer goes to the player shown when the
    // buttons were bound, even if shownFriend changes later. The answer is also sent when the
    // toast itself is already gone; only the closing depends on the handle.
    const int64_t playerId = shownFriend.PlayerId();
    if (TolvanButton* accept = acceptButton.Get())
        accept->AddListener([self, playerId] {
            Game::FriendlistController().AcceptFriendInvite(playerId);
            if (FriendInviteAnnouncementUi* toast = self.Get()) toast->Close();
        });
    if (TolvanButton* decline = declineButton.Get())
        decline->AddListener([self, playerId] {
            Game::FriendlistController().DenyFriendInvite(playerId);
            if (FriendInviteAnnouncementUi* toast = self.Get()) toast->Close();
        });
}

void FriendInviteAnnouncementUi::UnbindButtons() {
    if (TolvanButton* accept = acceptButton.Get()) accept->RemoveAllListeners();
    if (TolvanButton* decline = declineButton.Get()) decline->RemoveAllListeners();
}

void FriendInviteAnnouncementUi::Close() {
    AnnouncementUiBase::Close();
    // A closed toast keeps no listeners, so its buttons can no longer answer the invite.
    UnbindButtons();
}

}  // namespace tolvan
