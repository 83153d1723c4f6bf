#pragma once

// A row of the invites tab for an invite received: accept or decline it.

#include "social/ui/FriendlistBaseItemUi.h"

namespace tolvan {

class FriendlistRequestItemUi : public FriendlistBaseItemUi {
public:
    engine::Handle<TolvanButton> btnDecline;
    engine::Handle<TolvanButton> btnAccept;

    static void RegisterType();

    void SetContent(const protocol::FriendModule& friendBase) override;
};

}  // namespace tolvan
