/*
 * Fills a friend row whose one action removes the friend on a single tap: the base shows the
 * player, then the button is bound to a removal request that carries only the player's id.
 */
#include "social/ui/FriendlistManageItemUi.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/FriendlistController.h"
#include "social/ui/DeactivatableButtonUi.h"

namespace tolvan {

void FriendlistManageItemUi::RegisterType() {
    static const bool registered = [] {
        FriendlistBaseItemUi::RegisterType();
        DeactivatableButtonUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistManageItemUi>("Tolvan.FriendlistManageItemUi")
            .Base<FriendlistBaseItemUi>()
            .Field("btnRemoveFriend", &FriendlistManageItemUi::btnRemoveFriend);
        return true;
    }();
    (void)registered;
}

void FriendlistManageItemUi::SetContent(const protocol::FriendModule& friendBase) {
    FriendlistBaseItemUi::SetContent(friendBase);
    const int64_t id = friendBase.playerId;
    // The handle leads to a wrapper, which has to be found before the button inside it can be
    // bound.
    if (DeactivatableButtonUi* remove = btnRemoveFriend.Get())
        Bind(remove->Button, [id] { Game::FriendlistController().RemoveFriend(id); });
}

}  // namespace tolvan
