#include "ui/feature/UiFeature.h"

#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "economy/RewardData.h"
#include "engine/app/Log.h"
#include "npc/records/CompanionDesc.h"
#include "social/FriendlistController.h"
#include "social/SocialMessageHandlers.h"
#include "tutorial/OpenUiAddonElement.h"
#include "ui/feature/UiComponentTypes.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/FriendInviteAnnouncementUi.h"
#include "ui/popups/GiftReceivedPopup.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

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
    // The tutorial hands the player the first companion with the item-received popup, queued
    // whatever the popup's own kind check says.
    OpenUiAddonElement::DogReceivedPopupOpener() = [] {
        FrontEnd* frontEnd = FrontEnd::Instance();
        auto companion = frontEnd != nullptr ? frontEnd->DesignDB().InitialCompanionDesc() : nullptr;
        if (companion == nullptr) {
            engine::Debug::LogError("OpenUiAddonElement: the design data names no first companion");
            return;
        }
        ItemReceivedPopup::EnqueueRewardPopupForced(RewardData(std::move(companion), 1));
    };

    // System-message handlers.

    // Scene hooks.
    // The window manager outlives the scene; its scene windows and scene-bound actions do not.
    registry.AddSceneHooks({.SceneLeft = [] {
        if (UiManager* ui = Game::UI().Get()) ui->Dispose();
    }});
}

}  // namespace tolvan
