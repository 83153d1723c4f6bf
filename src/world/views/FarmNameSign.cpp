/*
 * Shows the farm owner's name in a scene text. Start and the NameSetValid event both schedule a
 * write one frame ahead, and that write reads the name from the current level if it is a FarmView.
 * Listening runs from Awake to OnDestroy.
 */
#include "world/views/FarmNameSign.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/SetNameSuccessResponseModule.h"
#include "ui/kernel/UiManager.h"
#include "world/views/FarmView.h"

namespace tolvan {

void FarmNameSign::RegisterType() {
    engine::TypeRegistry::Register<FarmNameSign>("Tolvan.FarmNameSign")
        .Base<engine::Component>()
        .Field("NameText", &FarmNameSign::NameText);
}

void FarmNameSign::Awake() { Game::EventBus().Listen<TolvanEvent::NameSetValid>(this, &FarmNameSign::OnNameSetValid); }

void FarmNameSign::Start() { ShowOwnerNameNextFrame(); }

void FarmNameSign::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::NameSetValid>(this, &FarmNameSign::OnNameSetValid);
}

void FarmNameSign::OnNameSetValid(const protocol::SetNameSuccessResponseModule&) { ShowOwnerNameNextFrame(); }

void FarmNameSign::ShowOwnerNameNextFrame() {
    // The delayed action holds a handle because the sign can be destroyed before the frame comes;
    // it then does nothing. Without a UI manager there is nothing to delay with, so the name is
    // written at once.
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return ShowOwnerName();
    ui->AddFrameDelayedAction(
        [self = engine::Handle<FarmNameSign>(this)] {
            if (FarmNameSign* sign = self.Get()) sign->ShowOwnerName();
        },
        1, true);
}

void FarmNameSign::ShowOwnerName() {
    const auto* farm = dynamic_cast<const FarmView*>(Game::GameLevel().Get());
    if (farm == nullptr || !NameText) return;
    NameText->SetText(farm->OwnerName());
}

}  // namespace tolvan
