#pragma once

// Asks for a star rating. Up to three stars (or none tapped) send the player to the app's
// store page; four or five stars to the survey page when one is configured.

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class RateMePopup : public BasePopup {
public:
    static constexpr int minRedirectRating = 2;

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> bodyText;
    engine::Handle<engine::GameObject> starPicker;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<TolvanButton> submitButton;
    std::vector<engine::Handle<TolvanButton>> starButtons;
    engine::SpriteRef activeIcon;
    engine::SpriteRef inactiveIcon;
    bool redirect = false;

    // Registers "Tolvan.RateMePopup" (once).
    static void RegisterType();

    void Open() override;
    void SetStarVisuals(int rating);
    void ToggleStarPicker(bool show);
    void RedirectToSurvey(bool shouldRedirect) { redirect = shouldRedirect; }
    void Submit();

protected:
    void OnCreate() override;
};

}  // namespace tolvan
