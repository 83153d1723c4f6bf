#pragma once

// The friend inside the zone-invite notification: name, "online", and for the invited
// player the join button, which accepts the invitation by travelling there and closes the
// notification that holds the item.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "protocol/FriendModule.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MatchmakingInviteNotificationFriendItemUi : public BaseUi {
public:
    engine::Handle<TolvanText> nameText;
    engine::Handle<TolvanText> lastPlayedText;
    engine::Handle<TolvanButton> btnJoin;
    engine::Handle<BaseUiElement> parentPopup;

    // Registers "Tolvan.MatchmakingInviteNotificationFriendItemUi" (once).
    static void RegisterType();

    void SetContent(const protocol::FriendModule& friendBase, bool isInvitedPlayer, int32_t adventureGroupDescId);
    void SetParentPopup(BaseUiElement* popup) { parentPopup = engine::Handle<BaseUiElement>(popup); }
};

}  // namespace tolvan
