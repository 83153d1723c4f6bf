/*
 * Runs a countdown that TriggerLoadingIcon refills, and derives both the icon's visibility and its
 * opacity from the time left. A trigger during a fade restarts it at full length, and the next
 * Update applies it.
 */
#include "ui/kernel/LoadingIndicatorUi.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

void LoadingIndicatorUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<LoadingIndicatorUi>("Tolvan.LoadingIndicatorUi")
            .Base<engine::Component>()
            .Field("icon", &LoadingIndicatorUi::icon)
            .Field("canvasGroup", &LoadingIndicatorUi::canvasGroup)
            .Field("maxAlpha", &LoadingIndicatorUi::maxAlpha)
            .Field("fadeDuration", &LoadingIndicatorUi::fadeDuration);
        return true;
    }();
    (void)registered;
}

void LoadingIndicatorUi::Awake() { ShowIcon(false); }

void LoadingIndicatorUi::Update() {
    remainingDisplayTime -= engine::Time::deltaTime();
    const bool wanted = remainingDisplayTime > 0.0f;
    if (wanted) {
        // With a fade of 0.5 s and 0.25 s left, the share is 0.5, so alpha is half of maxAlpha.
        // The test keeps a zero duration out of the division.
        const float share = fadeDuration > 0.0f ? std::clamp(remainingDisplayTime / fadeDuration, 0.0f, 1.0f) : 0.0f;
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(maxAlpha * share);
    }
    // Switches the object only on a change, after the alpha is set, so the icon never reappears
    // with the last fade's faint value.
    if (wanted != IsIconShown()) ShowIcon(wanted);
}

bool LoadingIndicatorUi::IsIconShown() const {
    const engine::Image* image = icon.Get();
    return image != nullptr && image->gameObject()->activeSelf();
}

void LoadingIndicatorUi::ShowIcon(bool show) {
    if (engine::Image* image = icon.Get()) image->gameObject()->SetActive(show);
}

}  // namespace tolvan
