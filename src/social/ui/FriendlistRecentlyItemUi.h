#pragma once

// A row of the recent players: invite a player met lately who is neither a friend nor asked.

#include "social/ui/FriendlistBaseItemUi.h"

namespace tolvan {

class DeactivatableButtonUi;

class FriendlistRecentlyItemUi : public FriendlistBaseItemUi {
public:
    engine::Handle<DeactivatableButtonUi> btnInviteFriend;

    static void RegisterType();

    void SetContent(const protocol::FriendModule& friendBase) override;
    void SetInvitationSent(bool sent);
};

}  // namespace tolvan
