/*
 * Switches a notice between ready, loading and hidden. Each switch first cancels the timed unlock
 * of the previous state, and only the loading state starts a new one, which returns to ready
 * through SetEnabled.
 */
#include "ui/screens/ReconnectScreenUi.h"

#include <utility>

#include "engine/app/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace tolvan {

void ReconnectScreenUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ReconnectScreenUi>("Tolvan.ReconnectScreenUi")
            .Field("button", &ReconnectScreenUi::button)
            .Field("LoadingCircle", &ReconnectScreenUi::LoadingCircle);
        return true;
    }();
    (void)registered;
}

void ReconnectScreenUi::AddButtonListener(std::function<void()> call) {
    if (button) button->onClick.AddListener(std::move(call));
}

void ReconnectScreenUi::StopFailSafe() {
    if (failSafe.IsRunning()) failSafe.Stop();
    failSafe = {};
}

void ReconnectScreenUi::SetEnabled() {
    StopFailSafe();
    gameObject()->SetActive(true);
    if (LoadingCircle) LoadingCircle->SetActive(false);
    if (button) button->SetInteractable(true);
}

void ReconnectScreenUi::SetLoading() {
    // A repeated call restarts the wait: locked at 0 s and again at 4 s, the button is unlocked at
    // 10 s, not at 6 s.
    StopFailSafe();
    if (button) button->SetInteractable(false);
    if (LoadingCircle) LoadingCircle->SetActive(true);
    // A hidden screen has no button to unlock (and cannot run routines).
    if (!gameObject()->activeInHierarchy()) return;
    // The screen is passed as a parameter because the coroutine frame keeps its parameters, while
    // captures would die with the temporary lambda at the first suspension.
    failSafe = StartCoroutine([](ReconnectScreenUi* self) -> engine::Routine {
        co_await engine::WaitForSeconds{FailSafeSeconds};
        if (self->button && !self->button->interactable()) {
            engine::Debug::LogWarning(
                "Reconnect button stayed locked for more than 6 secs. We just enable it now again. (We probably "
                "overlooked a server reply / error state here for which we would need to reenable the button)");
            self->SetEnabled();
        }
    }(this));
}

void ReconnectScreenUi::SetDisabled() {
    // A fail-safe left running could call SetEnabled and bring the hidden notice back.
    StopFailSafe();
    if (button) {
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetColor(engine::Color::white);
    }
    gameObject()->SetActive(false);
}

}  // namespace tolvan
