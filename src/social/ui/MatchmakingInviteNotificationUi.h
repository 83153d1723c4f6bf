#pragma once

// The notification of a zone invitation. The inviter sees it while waiting (behind a
// blocker, without buttons); the invited friend sees the friend with a join button and a
// cancel button that declines. Either way it counts ten seconds down and then closes by
// itself; closing tells the travel post of the zone to drop its invite marker.

#include <cstdint>
#include <string>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "protocol/FriendModule.h"
#include "social/ui/MatchmakingInviteNotificationFriendItemUi.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MatchmakingInviteNotificationUi : public BaseUiElement {
public:
    static constexpr float CountdownSeconds = 10.0f;

    engine::Handle<TolvanText> messageText;
    engine::Handle<TolvanText> AZText;
    engine::Handle<TolvanText> countdownText;
    engine::Handle<engine::Transform> friendContainer;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<engine::GameObject> blocker;
    engine::Handle<MatchmakingInviteNotificationFriendItemUi> inviteNotificationFriendItemUi;

    // Registers "Tolvan.MatchmakingInviteNotificationUi" (once).
    static void RegisterType();

    static std::string GetMessageText(bool isInvitedPlayer);
    // The zone's name in the player's language; a zone the design does not know is logged.
    static std::string GetAZDescText(int32_t adventureGroupDescId);

    // Opens the notification for one invitation (replacing the friend of an earlier one) and
    // starts its countdown.
    void SetContent(const protocol::FriendModule& friendBase, int32_t adventureGroupDescId, bool isInvitedPlayer);
    void Close() override;

protected:
    void OnCreate() override;

private:
    void ReplaceFriendItem(const protocol::FriendModule& friendBase, int32_t adventureGroupDescId,
                           bool isInvitedPlayer);
    void DestroyFriendItem();
    engine::Routine Countdown(float duration);

    // Every invitation starts its own countdown; the first to run out closes the
    // notification, and a close ends the others.
    int closeEpoch = 0;
};

}  // namespace tolvan
