#include "ui/hud/PlayerCommunicationUiHudButton.h"

#include "core/OptionalHook.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PlayerCommunicationUiHudButton::RegisterType() {
    static const bool registered = [] {
        TapHudButton::RegisterType();
        engine::TypeRegistry::Register<PlayerCommunicationUiHudButton>("Tolvan.PlayerCommunicationUiHudButton")
            .Base<TapHudButton>();
        return true;
    }();
    (void)registered;
}

void PlayerCommunicationUiHudButton::OpenPlayerCommunicationUi(FarmerView* farmer, bool isPlayerClicked) {
    CallHook(PanelOpener, "PlayerCommunicationUiHudButton", "the communication panel", farmer, isPlayerClicked);
}

}  // namespace tolvan
