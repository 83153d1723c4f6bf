/*
 * Shows a farmer's name and level on a canvas that starts switched off. On farms SetFarmer puts
 * the plate up once for other players' farmers; in adventure zones Update watches whether the
 * plate is within the view and reports changes to SetVisible. SetVisible controls both the canvas
 * and the animation triggers.
 */
#include "ui/bubbles/NamePlateUi.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/views/SceneView.h"

namespace tolvan {

void NamePlateUi::RegisterType() {
    static const bool registered = [] {
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<NamePlateUi>("Tolvan.NamePlateUi")
            .Base<engine::Component>()
            .Field("panel", &NamePlateUi::panel)
            .Field("text", &NamePlateUi::text)
            .Field("level", &NamePlateUi::level)
            .Field("animator", &NamePlateUi::animator)
            .Field("ScreenLowerBound", &NamePlateUi::ScreenLowerBound)
            .Field("ScreenUpperBound", &NamePlateUi::ScreenUpperBound);
        return true;
    }();
    (void)registered;
}

void NamePlateUi::Awake() {
    canvas = GetComponent<engine::Canvas>();
    if (canvas) canvas->SetEnabled(false);
}

void NamePlateUi::SetName(const std::string& newName) {
    if (!text) return;
    // A player's name is the player's own text: shown as typed, never read as markup.
    text->richText = false;
    text->SetText(newName);
}

void NamePlateUi::SetLevel(int newLevel) {
    if (level) level->SetText(std::to_string(newLevel));
    // Stored even without a level label, because Update ignores the plate until the level is above
    // 0.
    currentLevel_ = newLevel;
}

void NamePlateUi::SetFarmer(const FarmerView* farmer) {
    const SceneView* scene = Game::GameLevel().Get();
    // The own farmer gets no plate here, and outside farms the decision is left to Update.
    if (farmer == nullptr || farmer->IsMe() || scene == nullptr || !scene->IsAnyFarm()) return;
    if (animator) animator->SetBool(AnimHashes::Stay, true);
    SetVisible(true, false);
}

void NamePlateUi::SetVisible(bool visible, bool skipAnimation) {
    // The canvas goes off only for a hide that skips the animation. An animated hide needs it on,
    // or nothing of the animation would be seen.
    if (canvas) canvas->SetEnabled(visible || !skipAnimation);
    if (skipAnimation || !animator) return;
    // The hide animation starts only from the hidden state, so a shown plate stays up.
    if (!animator->GetCurrentAnimatorStateInfo(0).IsName("Invisible")) return;
    if (visible) {
        // A pending End trigger is cleared first, so it cannot end the plate just as it starts to
        // show.
        animator->ResetTrigger(AnimHashes::End);
        animator->SetTrigger(AnimHashes::Start);
    } else {
        animator->SetTrigger(AnimHashes::End);
    }
}

bool NamePlateUi::IsOnScreen() const {
    const engine::Camera* camera = UiUtils::FindDominantUiCam();
    if (camera == nullptr) return false;
    const engine::Vector3 at = camera->WorldToViewportPoint(transform()->position());
    // With a margin of 0.1 a coordinate must lie from 0.1 to 0.9: a plate at x 0.95 counts as off
    // screen although it may still be visible.
    const auto inside = [](float v) { return v >= ScreenMargin && v <= 1.0f - ScreenMargin; };
    return inside(at.x) && inside(at.y);
}

void NamePlateUi::Update() {
    const SceneView* scene = Game::GameLevel().Get();
    if (scene == nullptr || !scene->IsAdventure() || currentLevel_ <= 0) return;
    const bool onScreen = IsOnScreen();
    // Only a crossing of the border passes, so triggers are not set anew every frame. The flag
    // starts false, so a plate first seen inside the view counts as a crossing.
    if (onScreen == wasOnScreen) return;
    wasOnScreen = onScreen;
    SetVisible(onScreen, false);
}

}  // namespace tolvan
