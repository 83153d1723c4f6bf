#include "ui/hud/PlayerCommunicationUiHudButton.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PlayerCommunicationUiHudButton::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<PlayerCommunicationUiHudButton>("Tolvan.PlayerCommunicationUiHudButton")
            .Base<BaseUi>()
            .Field("button", &PlayerCommunicationUiHudButton::button);
        return true;
    }();
    (void)registered;
}

void PlayerCommunicationUiHudButton::Awake() {
    if (TolvanButton* tap = button.Get()) tap->AddListener(Delegate<>(this, &PlayerCommunicationUiHudButton::OnButton));
}

void PlayerCommunicationUiHudButton::OnDestroy() {
    if (TolvanButton* tap = button.Get()) tap->RemoveListener(Delegate<>(this, &PlayerCommunicationUiHudButton::OnButton));
}

void PlayerCommunicationUiHudButton::OpenPlayerCommunicationUi(FarmerView* farmer, bool isPlayerClicked) {
    if (!PanelOpener) {
        engine::Debug::LogError("PlayerCommunicationUiHudButton: nothing opens the communication panel", this);
        return;
    }
    PanelOpener(farmer, isPlayerClicked);
}

}  // namespace tolvan
