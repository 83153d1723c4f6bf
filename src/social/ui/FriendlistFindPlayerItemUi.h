#pragma once

// A row of a search result, and of the invites tab for an invite sent: ask the player to be
// friends, or the note that the invite went out.

#include "social/ui/FriendlistBaseItemUi.h"

namespace tolvan {

class DeactivatableButtonUi;

class FriendlistFindPlayerItemUi : public FriendlistBaseItemUi {
public:
    engine::Handle<DeactivatableButtonUi> btnRequestFriendship;
    engine::Handle<TolvanText> InvitationSentTextField;

    static void RegisterType();

    using FriendlistBaseItemUi::SetContent;
    // The request button while the player is neither a friend nor asked already; the
    // "invitation sent" text while asked and not a friend yet.
    void SetContent(const protocol::FriendModule& friendBase, bool isFriends, bool requestSent);
};

}  // namespace tolvan
