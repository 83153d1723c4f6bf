/*
 * Fills the friend row inside an invite notification and turns a tap on its join button into
 * accepting the invitation. The owner hands itself over with SetParentPopup and then calls
 * SetContent; the link is read only at the tap, when the row closes its owner through it.
 */
#include "social/ui/MatchmakingInviteNotificationFriendItemUi.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void MatchmakingInviteNotificationFriendItemUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<MatchmakingInviteNotificationFriendItemUi>(
            "Tolvan.MatchmakingInviteNotificationFriendItemUi")
            .Base<BaseUi>()
            .Field("nameText", &MatchmakingInviteNotificationFriendItemUi::nameText)
            .Field("lastPlayedText", &MatchmakingInviteNotificationFriendItemUi::lastPlayedText)
            .Field("btnJoin", &MatchmakingInviteNotificationFriendItemUi::btnJoin);
        return true;
    }();
    (void)registered;
}

// The same row serves both sides: the inviter sees it without the join button, the invited player
// with it. A row without a join button still shows its texts.
void MatchmakingInviteNotificationFriendItemUi::SetContent(const protocol::FriendModule& friendBase,
                                                           bool isInvitedPlayer, int32_t adventureGroupDescId) {
    // A friend's name is the friend's own text, never a key.
    if (TolvanText* name = nameText.Get()) name->SetText(friendBase.name);
    if (TolvanText* state = lastPlayedText.Get()) state->SetLocalizedText("friendlist.player_is_online");
    TolvanButton* join = btnJoin.Get();
    if (join == nullptr) return;
    if (TolvanText* caption = join->TextComponent.Get()) caption->SetLocalizedText("friendlist.notification.button.join");
    join->gameObject()->SetActive(isInvitedPlayer);
    // Filling the row again would otherwise leave the earlier invitation's listener in place, and
    // one tap would accept both.
    join->RemoveAllListeners();
    join->AddListener([self = engine::Handle<MatchmakingInviteNotificationFriendItemUi>(this), adventureGroupDescId,
                       friendId = friendBase.playerId] {
        // The ids are captured by value and the acceptance comes before the handle check, so it
        // does not depend on the row still being there. The row is looked up only afterwards,
        // because the travel call may have removed it.
        Game::TravelAcceptInviteFriendTo(adventureGroupDescId, friendId);
        MatchmakingInviteNotificationFriendItemUi* item = self.Get();
        if (item == nullptr) return;
        // Without a parent set, the tap accepts the invitation and closes nothing.
        if (BaseUiElement* popup = item->parentPopup.Get()) popup->Close();
    });
}

}  // namespace tolvan
