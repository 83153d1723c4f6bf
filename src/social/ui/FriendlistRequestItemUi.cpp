/*
 * Fills the row of a received invite: the base shows the player, then the last-seen text gives way
 * to the invite's age, and two buttons send the answer.
 */
#include "social/ui/FriendlistRequestItemUi.h"

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/FriendlistController.h"

namespace tolvan {

void FriendlistRequestItemUi::RegisterType() {
    static const bool registered = [] {
        FriendlistBaseItemUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistRequestItemUi>("Tolvan.FriendlistRequestItemUi")
            .Base<FriendlistBaseItemUi>()
            .Field("btnDecline", &FriendlistRequestItemUi::btnDecline)
            .Field("btnAccept", &FriendlistRequestItemUi::btnAccept);
        return true;
    }();
    (void)registered;
}

void FriendlistRequestItemUi::SetContent(const protocol::FriendModule& friendBase) {
    FriendlistBaseItemUi::SetContent(friendBase);
    // Must follow the base call, which writes the same text field.
    if (TolvanText* seen = lastPlayedText.Get()) {
        seen->SetText(LocalizableString("friendlist.invite_received_x_time_ago", "timepassed",
                                        GetTimePassedSince(friendBase.timestamp), false)
                          .ToString());
    }
    const int64_t id = friendBase.playerId;
    // Only the id is captured, so an answer needs nothing from the row. Bind drops the previous
    // player's action when the row is filled again.
    Bind(btnAccept, [id] { Game::FriendlistController().AcceptFriendInvite(id); });
    Bind(btnDecline, [id] { Game::FriendlistController().DenyFriendInvite(id); });
}

}  // namespace tolvan
