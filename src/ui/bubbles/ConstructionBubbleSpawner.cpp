/*
 * Builds a bubble in steps and stops at the first one that cannot be done, so the result may hold
 * no pointers, the bubble alone, or both. Callers have to check each pointer before use.
 */
#include "ui/bubbles/ConstructionBubbleSpawner.h"

#include "core/Game.h"
#include "engine/scene/Object.h"
#include "ui/bubbles/ConstructionBubbleProgressBar.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

SpawnedConstructionBubble ConstructionBubbleSpawner::Spawn(std::shared_ptr<ConstructionBubbleBehaviourBase> behaviour,
                                                           ObjView* owner, bool fadeIn) {
    SpawnedConstructionBubble spawned;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return spawned;
    const engine::Template bubbleTemplate = TOLVAN_UI_PREFAB(Bubbles, ConstructionBubbleUi);
    if (bubbleTemplate.empty()) return spawned;
    spawned.Bubble = ui->CreateChild<ConstructionBubbleUi>(bubbleTemplate);
    if (spawned.Bubble == nullptr) return spawned;
    if (fadeIn) ui->FadeInUi(spawned.Bubble->gameObject(), {}, UiManager::HudFadeSeconds);
    // Init takes over this share of the behaviour and runs the behaviour's own Init, before the
    // bar exists.
    spawned.Bubble->Init(std::move(behaviour), owner);
    const engine::Template barTemplate = TOLVAN_UI_PREFAB(Bubbles, ConstructionBubbleProgressBar);
    // The bar is parented to the bubble, which is why Destroy needs only the bubble's game object.
    if (!barTemplate.empty())
        spawned.ProgressBar = ui->CreateChild<ConstructionBubbleProgressBar>(barTemplate, spawned.Bubble->transform());
    return spawned;
}

void ConstructionBubbleSpawner::Destroy(ConstructionBubbleUi* bubble) {
    if (bubble != nullptr) engine::Object::Destroy(bubble->gameObject());
}

}  // namespace tolvan
