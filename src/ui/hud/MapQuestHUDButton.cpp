/*
 * Looks up the map quest of the current scene group and shows it as text, bar and checkmark. No
 * quest data is kept between refreshes: OnSubscribe draws the state once, and each quest-progress
 * event afterwards reads it all again from the game and triggers the animator. The subscription
 * lasts from OnSubscribe to OnUnsubscribe.
 */
#include "ui/hud/MapQuestHUDButton.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animator.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "quests/MapQuests.h"
#include "quests/Quest.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "ui/kernel/TolvanText.h"
#include "world/design/DesignDB.h"
#include "world/views/SceneView.h"

namespace tolvan {

void MapQuestHUDButton::RegisterType() {
    static const bool registered = [] {
        // The base and the text type register before the class that refers to them, and the static
        // initialiser runs once however often this is called.
        TapHudButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<MapQuestHUDButton>("Tolvan.MapQuestHUDButton")
            .Base<TapHudButton>()
            .Field("checkmark", &MapQuestHUDButton::checkmark)
            .Field("progressText", &MapQuestHUDButton::progressText)
            .Field("progressBar", &MapQuestHUDButton::progressBar);
        return true;
    }();
    (void)registered;
}

void MapQuestHUDButton::OnTap() { CallHook(ToggleLevelInfoPanel, "MapQuestHUDButton", "the level info panel"); }

void MapQuestHUDButton::OnSubscribe() {
    const engine::Handle<MapQuestHUDButton> self(this);
    progressChanged = EventSubscription::Listen<TolvanEvent::OnQuestProgressUpdated>(Game::EventBus(), [self](int32_t) {
        // The callback keeps a handle instead of the raw pointer, so an event that arrives after
        // the button is gone ends here.
        MapQuestHUDButton* button = self.Get();
        if (button == nullptr) return;
        button->HandleDailyQuestProgressUpdate();
        if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetTrigger("TriggerAZDailyQuestCounter");
    });
    // Progress made before the subscription sent no event to this button, so the first drawing
    // cannot wait for one.
    HandleDailyQuestProgressUpdate();
}

void MapQuestHUDButton::OnUnsubscribe() { progressChanged.Reset(); }

void MapQuestHUDButton::HandleDailyQuestProgressUpdate() {
    SceneView* scene = Game::GameLevel().Get();
    const auto group = scene != nullptr ? scene->SceneGroupDesc_ : nullptr;
    // A missing scene, group, quest or design database turns each later lookup into null instead
    // of stopping the refresh.
    const protocol::MapQuestEntryModule* quest = group != nullptr ? Game::MapQuests().GetQuestForSceneGroup(*group) : nullptr;
    DesignDB* design = GetDesignDb();
    const auto desc = quest != nullptr && design != nullptr ? design->GetById<QuestDesc>(quest->descId) : nullptr;
    // A location without a map quest shows nothing to count.
    const int32_t target = desc != nullptr ? TargetCountOf(desc->ConditionAt(0)) : 0;
    const int32_t progress = quest != nullptr && !quest->conditionProgress.empty() ? quest->conditionProgress.front() : 0;
    // Text and bar count only the first condition, while this asks for all of them: a quest with
    // two conditions can read 5/5 and still have no checkmark. A non-null desc implies a non-null
    // quest, so the dereference holds.
    const bool done = desc != nullptr && Quest::AreAllConditionsMet(*desc, quest->conditionProgress);
    if (TolvanText* text = progressText.Get()) {
        text->SetText(std::to_string(progress) + "/" + std::to_string(target));
        text->gameObject()->SetActive(!done);
    }
    // 3 of 4 fills the bar to 0.75 and 6 of 4 is clamped to 1. A target of 0 takes the other
    // branch, which avoids the division by zero.
    if (engine::Image* bar = progressBar.Get())
        bar->SetFillAmount(target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f)
                                      : 0.0f);
    if (engine::GameObject* mark = checkmark.Get()) mark->SetActive(done);
}

}  // namespace tolvan
