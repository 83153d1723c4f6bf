#pragma once

// A row for managing friends: remove the friend at once, without asking. No window of the
// client lists friends this way yet.

#include "social/ui/FriendlistBaseItemUi.h"

namespace tolvan {

class DeactivatableButtonUi;

class FriendlistManageItemUi : public FriendlistBaseItemUi {
public:
    engine::Handle<DeactivatableButtonUi> btnRemoveFriend;

    static void RegisterType();

    void SetContent(const protocol::FriendModule& friendBase) override;
};

}  // namespace tolvan
