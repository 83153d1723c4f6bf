#include "minigames/ui/ComboMinigameUi.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "minigames/ComboMinigames.h"
#include "net/time/ServerTime.h"

namespace tolvan {

void ComboMinigameUi::RegisterType() {
    static const bool registered = [] {
        UiBuildingWindow::RegisterType();
        engine::TypeRegistry::Register<ComboMinigameUi>("Tolvan.ComboMinigameUi")
            .Base<UiBuildingWindow>()
            .Field("startComboButton", &ComboMinigameUi::startComboButton)
            .Field("cooldownState", &ComboMinigameUi::cooldownState)
            .Field("availableState", &ComboMinigameUi::availableState)
            .Field("contentWindow", &ComboMinigameUi::contentWindow);
        return true;
    }();
    (void)registered;
}

void ComboMinigameUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::OnComboMinigamesUpdate>(this, &ComboMinigameUi::HandleComboMinigamesUpdate);
}

void ComboMinigameUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnComboMinigamesUpdate>(this, &ComboMinigameUi::HandleComboMinigamesUpdate);
    UiBuildingWindow::OnUnsubscribe();
}

void ComboMinigameUi::Open() {
    UiBuildingWindow::Open();
    initialized = true;
    RefreshUi();
}

void ComboMinigameUi::HandleComboMinigamesUpdate(int32_t descId) {
    if (descId == DescId) RefreshUi();
}

bool ComboMinigameUi::IsOnCooldown(const protocol::ComboMinigameResponseModule& state, int64_t serverNowMillis) {
    const bool cooking = state.comboCooldownEnd > serverNowMillis;
    const bool outOfAttempts = state.attempts <= 0 && state.attemptsCooldownEnd > serverNowMillis;
    return cooking || outOfAttempts;
}

void ComboMinigameUi::RefreshUi() {
    const auto& states = Game::ComboMinigames().States;
    const auto found = states.find(DescId);
    if (found == states.end()) currentState.reset();
    else currentState = found->second;
    isOnCooldown = currentState && IsOnCooldown(*currentState, ServerTime::GetCurrentServerTime());
    if (engine::GameObject* cooling = cooldownState.Get()) cooling->SetActive(isOnCooldown);
    if (engine::GameObject* free = availableState.Get()) free->SetActive(!isOnCooldown);
    if (TolvanButton* start = startComboButton.Get()) start->SetInteractable(!isOnCooldown);
}

}  // namespace tolvan
