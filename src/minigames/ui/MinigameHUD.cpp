/*
 * Keeps a minigame's HUD button in step with progress events: an event that carries a minigame
 * rewrites the icon, the "progress / target" text and the fill of the bar, while a tap opens a
 * tutorial popup. The subscription is taken in Awake and released in OnDestroy. Icon, text and bar
 * are reached through handles tested at each use, so a missing one is skipped and the others still
 * update.
 */
#include "ui/hud/MinigameHUD.h"

#include <string>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "minigames/Minigame.h"
#include "minigames/MinigameDesc.h"
#include "tutorial/ContextTutorialManager.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/DesignDBConstants.h"

namespace tolvan {

namespace {

// The share of the target reached. Nothing to reach counts as reached: 0 / 0 would be no
// number at all.
float FillOf(int progress, int target) {
    if (target <= 0) return 1.0f;
    // The cast keeps the fraction: 3 of 12 gives 0.25, where whole-number division would give 0.
    // Nothing is clamped here, so 15 of 12 goes on to the bar as 1.25.
    return static_cast<float>(progress) / static_cast<float>(target);
}

}  // namespace

void MinigameHUD::RegisterType() {
    static const bool registered = [] {
        TapHudButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<MinigameHUD>("Tolvan.MinigameHUD")
            .Base<TapHudButton>()
            .Field("checkmark", &MinigameHUD::checkmark)
            .Field("icon", &MinigameHUD::icon)
            .Field("progressText", &MinigameHUD::progressText)
            .Field("progressBar", &MinigameHUD::progressBar)
            .Field("animator", &MinigameHUD::animator);
        return true;
    }();
    (void)registered;
}

void MinigameHUD::Awake() {
    TapHudButton::Awake();
    // An animator named by the template wins; the one on this object is just the fallback.
    if (!animator) animator = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
    progressUpdate = EventSubscription::Listen<TolvanEvent::MinigameProgressUpdate>(
        Game::EventBus(), this, &MinigameHUD::HandleMinigameProgressUpdate);
}

void MinigameHUD::OnDestroy() {
    // The subscription calls back into this object, so it goes before the base class tears down.
    progressUpdate.Reset();
    TapHudButton::OnDestroy();
}

void MinigameHUD::HandleMinigameProgressUpdate(const Minigame* data) {
    if (data == nullptr) {
        engine::Debug::LogError("MinigameHUD.HandleMinigameProgressUpdate: the update names no minigame; nothing shown");
        return;
    }
    if (engine::Image* image = icon.Get()) {
        if (data->Desc != nullptr) {
            image->SetSprite(data->Desc->Icon);
        } else {
            // A missing record costs the icon alone; the text and bar below still follow the
            // progress.
            engine::Debug::LogErrorFormat("MinigameHUD: there is no minigame record {}; its icon is not shown",
                                          data->MinigameDescId);
        }
    }
    const int progress = data->Progress();
    const int target = data->TargetProgress();
    if (TolvanText* text = progressText.Get()) text->SetText(std::to_string(progress) + " / " + std::to_string(target));
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(FillOf(progress, target));
}

void MinigameHUD::OnTap() {
    ContextTutorialManager::ShowContextTutorialPopup(DesignDBConstants::AZMinigameTutorialDataDescId);
}

}  // namespace tolvan
