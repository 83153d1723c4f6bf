/*
 * Fills a recent player's row and offers an invite while the player is neither a friend nor
 * invited already. SetContent decides this from the friend lists, and the tap hides the button
 * again through the same SetInvitationSent.
 */
#include "social/ui/FriendlistRecentlyItemUi.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/Friendlist.h"
#include "social/FriendlistController.h"
#include "social/ui/DeactivatableButtonUi.h"

namespace tolvan {

void FriendlistRecentlyItemUi::RegisterType() {
    static const bool registered = [] {
        FriendlistBaseItemUi::RegisterType();
        DeactivatableButtonUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistRecentlyItemUi>("Tolvan.FriendlistRecentlyItemUi")
            .Base<FriendlistBaseItemUi>()
            .Field("btnInviteFriend", &FriendlistRecentlyItemUi::btnInviteFriend);
        return true;
    }();
    (void)registered;
}

void FriendlistRecentlyItemUi::SetContent(const protocol::FriendModule& friendBase) {
    FriendlistBaseItemUi::SetContent(friendBase);
    const Friendlist& lists = Game::Friendlist();
    const bool isFriend = lists.IsFriend(friendBase.playerId);
    const bool invited = lists.HasSentInviteTo(friendBase.playerId);
    // Comes before the early return below and runs on each fill, so a reused row shows its button
    // again for a player who can be invited.
    SetInvitationSent(isFriend || invited);
    DeactivatableButtonUi* invite = btnInviteFriend.Get();
    if (invite == nullptr) return;
    // Hidden after the tap even when the full list refused it: the tab's next fill tells.
    Bind(invite->Button, [self = engine::Handle<FriendlistRecentlyItemUi>(this), friendBase] {
        // The record was copied into the action, so name and appearance are still there at the
        // tap, even if the row is not.
        Game::FriendlistController().AddFriend(friendBase.playerId, friendBase.name, AppearanceOf(friendBase));
        if (FriendlistRecentlyItemUi* item = self.Get()) item->SetInvitationSent(true);
    });
}

void FriendlistRecentlyItemUi::SetInvitationSent(bool sent) {
    if (DeactivatableButtonUi* invite = btnInviteFriend.Get()) invite->gameObject()->SetActive(!sent);
}

}  // namespace tolvan
