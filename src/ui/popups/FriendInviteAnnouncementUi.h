#pragma once

// The friend toast: an invite sent, an invite received (with accept and decline), or a
// new friend. A received invite stays up for the friend list's time-out, the others briefly.

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "social/FriendInviteAnnouncementData.h"
#include "ui/popups/AnnouncementUiBase.h"

namespace tolvan {

class TolvanButton;
class TolvanText;

class FriendInviteAnnouncementUi : public AnnouncementUiBase {
public:
    static constexpr float ShortTimeOut = 3.0f;
    static constexpr int PortraitSize = 124;

    engine::Handle<TolvanText> messageText;
    engine::Handle<engine::Image> caracterPortraitImage;
    engine::Handle<TolvanButton> acceptButton;
    engine::Handle<TolvanButton> declineButton;

    static void RegisterType();
    // The notification that the friend list is full (an add or accept refused on the client).
    static void ShowMaxFriendsReached();

    // A record of another kind is logged and shows nothing.
    void SetContent(const IAnnouncementData& data);
    void Close() override;

    const ::tolvan::Friend& friend_() const { return shownFriend; }
    FriendInviteAnnouncementMode notificationMode = FriendInviteAnnouncementMode::InviteSent;

    // The localized text for the mode, with the friend's name.
    std::string GetMessageText() const;

private:
    void BindButtons();
    void UnbindButtons();
    static float TimeOutFor(FriendInviteAnnouncementMode mode);

    ::tolvan::Friend shownFriend;
};

}  // namespace tolvan
