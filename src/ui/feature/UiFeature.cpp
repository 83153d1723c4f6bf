#include "ui/feature/UiFeature.h"

#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "social/FriendlistController.h"
#include "ui/feature/UiComponentTypes.h"
#include "ui/feature/UiWindowTemplates.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/NotificationPopup.h"

namespace tolvan {

void RegisterUi(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterUiKernelTypes);
    registry.AddTypes(&RegisterUiHudTypes);
    registry.AddTypes(&RegisterUiWindowTypes);
    // The friend list refuses adds on a full list with this popup.
    FriendlistController::MaxFriendsReachedPopup() = [] {
        UiManager* ui = Game::UI().Get();
        if (ui == nullptr) return;
        ui->OpenElement<NotificationPopup>([](NotificationPopup& popup) {
            popup.Setup("popup.notification.friendlist.maxreached.header",
                        "popup.notification.friendlist.maxreached.text");
            popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen,
                                 "popup.notification.friendlist.maxreached.ok");
        });
    };

    // System-message handlers.

    // Scene hooks.
    // The window manager outlives the scene; its scene windows and scene-bound actions do not.
    registry.AddSceneHooks({.SceneLeft = [] {
        if (UiManager* ui = Game::UI().Get()) ui->Dispose();
    }});

    // Window templates.
    registry.AddWindowTemplates(&RegisterUiWindowTemplates);
}

}  // namespace tolvan
