#pragma once

// The small loading icon of the window manager's canvas: every asset load shows it at full
// strength and lets it fade out over fadeDuration, so it stays up while loads keep coming.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace tolvan {

class LoadingIndicatorUi : public engine::Component {
public:
    // Registers "Tolvan.LoadingIndicatorUi" (once).
    static void RegisterType();

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    // Set on the component in its template.
    float maxAlpha = 1.0f;
    float fadeDuration = 0.5f;
    float remainingDisplayTime = 0.0f;

    void Awake() override;
    void Update() override;

    // Shows the icon again for a full fade.
    void TriggerLoadingIcon() { remainingDisplayTime = fadeDuration; }
    bool IsIconShown() const;

private:
    void ShowIcon(bool show);
};

}  // namespace tolvan
