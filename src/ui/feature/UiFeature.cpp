#include "ui/feature/UiFeature.h"

#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "social/FriendlistController.h"
#include "social/SocialMessageHandlers.h"
#include "ui/feature/UiComponentTypes.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/FriendInviteAnnouncementUi.h"
#include "ui/popups/GiftReceivedPopup.h"

namespace tolvan {

void RegisterUi(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterUiKernelTypes);
    registry.AddTypes(&RegisterUiHudTypes);
    registry.AddTypes(&RegisterUiWindowTypes);
    // A claimed gift's rewards, one popup each, while the gift is still in the scene.
    SocialMessageHandlers::Hooks().EnqueueGiftPopup = &GiftReceivedPopup::EnqueueGiftPopup;
    // The friend list refuses adds on a full list with this popup.
    FriendlistController::MaxFriendsReachedPopup() = &FriendInviteAnnouncementUi::ShowMaxFriendsReached;

    // System-message handlers.

    // Scene hooks.
    // The window manager outlives the scene; its scene windows and scene-bound actions do not.
    registry.AddSceneHooks({.SceneLeft = [] {
        if (UiManager* ui = Game::UI().Get()) ui->Dispose();
    }});
}

}  // namespace tolvan
