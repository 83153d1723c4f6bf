/*
 * Keeps a tap button in step with the daily quests. Awake reads the configuration once and makes
 * four subscriptions, which feed two refreshes: one for the object's visibility, one for the mark
 * and the medal. Both refreshes read the present state from Game and take nothing from the event,
 * so they can run again at any time and in either order.
 */
#include "ui/hud/DailyQuestsHudButton.h"

#include <memory>

#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "quests/DailyQuests.h"
#include "quests/records/DailyQuestConfigDesc.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void DailyQuestsHudButton::RegisterType() {
    static const bool registered = [] {
        TapHudButton::RegisterType();
        engine::TypeRegistry::Register<DailyQuestsHudButton>("Tolvan.DailyQuestsHudButton")
            .Base<TapHudButton>()
            .Field("checkmark", &DailyQuestsHudButton::checkmark)
            .Field("iconImage", &DailyQuestsHudButton::iconImage);
        return true;
    }();
    (void)registered;
}

void DailyQuestsHudButton::OnTap() { CallHook(OpenDailyQuests, "DailyQuestsHudButton", "the daily quests popup"); }

// Subscribed for the button's whole life, not while enabled: hiding the button below the
// unlock level must not stop it from hearing the level-up that shows it again.
void DailyQuestsHudButton::Awake() {
    TapHudButton::Awake();
    const std::shared_ptr<const DailyQuestConfigDesc> config = DailyQuests::Config();
    configured = config != nullptr;
    if (!configured) engine::Debug::LogError("DailyQuestsHudButton: no daily quest configuration; the button stays hidden");
    unlockLevel = configured ? config->unlockLevel : 0;
    // The callbacks hold a handle and resolve it at each call, so a call that comes after the
    // button is gone does nothing.
    const engine::Handle<DailyQuestsHudButton> self(this);
    const auto refresh = [self] {
        if (DailyQuestsHudButton* button = self.Get()) button->HandleDailyQuestsUpdate();
    };
    const auto visibility = [self] {
        if (DailyQuestsHudButton* button = self.Get()) button->ShouldShowButton();
    };
    listChanged = EventSubscription::Listen<TolvanEvent::OnDailyQuestsUpdate>(Game::EventBus(), refresh);
    // The event's number is dropped: a change to one quest refreshes the same mark and medal as a
    // change to the list.
    entryChanged = EventSubscription::Listen<TolvanEvent::OnDailyQuestsSingleQuestUpdate>(
        Game::EventBus(), [refresh](int32_t) { refresh(); });
    sceneSynced = EventSubscription::Listen<TolvanEvent::SceneSynced>(Game::EventBus(), visibility);
    levelUp = EventSubscription::Listen<TolvanEvent::PlayerLevelUp>(Game::EventBus(), visibility);
    // Made after the scene's sync, the button would otherwise wait for the next one.
    ShouldShowButton();
    HandleDailyQuestsUpdate();
}

void DailyQuestsHudButton::OnDestroy() {
    listChanged.Reset();
    entryChanged.Reset();
    sceneSynced.Reset();
    levelUp.Reset();
    TapHudButton::OnDestroy();
}

void DailyQuestsHudButton::ShouldShowButton() {
    // Without a configuration unlockLevel is 0, which a level of 0 or more would pass, so
    // configured has to be tested as well. With an unlock level of 5, level 4 hides the button and
    // level 5 shows it.
    gameObject()->SetActive(configured && Game::PlayerExp().Level() >= unlockLevel);
}

void DailyQuestsHudButton::HandleDailyQuestsUpdate() {
    const DailyQuests& quests = Game::DailyQuests();
    // Set before the checks on the icon and the sprites, so the mark stays current even when no
    // medal can be drawn.
    if (engine::GameObject* mark = checkmark.Get()) mark->SetActive(quests.HasUnclaimedFinishedQuest());
    engine::Image* icon = iconImage.Get();
    VisualDB* visuals = GetVisualDb();
    const std::shared_ptr<const UiSpritesMisc> sprites = visuals != nullptr ? visuals->MiscSprites() : nullptr;
    if (icon == nullptr || sprites == nullptr) return;
    const int32_t progress = quests.GetCurrentProgress();
    // The progress is used directly as the index of the medal: 4 icons serve a progress of 0 to 3,
    // while 4 logs the error and leaves the last sprite in place.
    if (progress < 0 || static_cast<std::size_t>(progress) >= sprites->DailyQuestsMedalIcons.size()) {
        engine::Debug::LogErrorFormat("DailyQuestsHudButton: no medal icon for a progress of {} ({} icons)", progress,
                                      sprites->DailyQuestsMedalIcons.size());
        return;
    }
    icon->SetSprite(sprites->DailyQuestsMedalIcons[static_cast<std::size_t>(progress)]);
}

}  // namespace tolvan
