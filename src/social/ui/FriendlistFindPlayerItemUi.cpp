/*
 * Shows a player with either a request button or a sent note, and neither for someone who is
 * already a friend. The common parts are filled by the base row first. The click only sends the
 * request; the button and the note change when SetContent runs again.
 */
#include "social/ui/FriendlistFindPlayerItemUi.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/FriendlistController.h"
#include "social/ui/DeactivatableButtonUi.h"

namespace tolvan {

void FriendlistFindPlayerItemUi::RegisterType() {
    static const bool registered = [] {
        FriendlistBaseItemUi::RegisterType();
        DeactivatableButtonUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistFindPlayerItemUi>("Tolvan.FriendlistFindPlayerItemUi")
            .Base<FriendlistBaseItemUi>()
            .Field("btnRequestFriendship", &FriendlistFindPlayerItemUi::btnRequestFriendship)
            .Field("InvitationSentTextField", &FriendlistFindPlayerItemUi::InvitationSentTextField);
        return true;
    }();
    (void)registered;
}

void FriendlistFindPlayerItemUi::SetContent(const protocol::FriendModule& friendBase, bool isFriends,
                                            bool requestSent) {
    FriendlistBaseItemUi::SetContent(friendBase);
    DeactivatableButtonUi* request = btnRequestFriendship.Get();
    if (request != nullptr) request->gameObject()->SetActive(!isFriends && !requestSent);
    if (TolvanText* sent = InvitationSentTextField.Get()) sent->gameObject()->SetActive(requestSent && !isFriends);
    // Comes after the note is updated, so a row without a button still shows it correctly.
    if (request == nullptr) return;
    // The click comes later, so the action owns a copy of the whole record; AppearanceOf then
    // returns a reference into that copy.
    Bind(request->Button, [friendBase] {
        Game::FriendlistController().AddFriend(friendBase.playerId, friendBase.name, AppearanceOf(friendBase));
    });
}

}  // namespace tolvan
