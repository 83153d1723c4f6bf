/*
 * Animates the storage's occupation as a coloured number and a fill bar. Requests meet in
 * ShowCapacityBubble, which records the target and either queues the display, leaves it to a
 * running count or starts DisplayCapacity. That routine counts from previousOccupiedCapacity to
 * targetOccupiedCapacity and draws each new value through UpdateVisuals. Falls in occupation start
 * it from the storage event, while rises wait for a caller to ask.
 */
#include "ui/hud/StorageCapacityBubbleUi.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Easing.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "production/Storage.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"
#include "world/desc/DesignDBConstants.h"
#include "world/records/ConfigDescs.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// The member pointer picks one of the storage colour sets. Null means there is no visual database,
// and ColourOf then falls back to white.
const StorageUiColorStates* Colours(StorageUiColorStates StorageUiColors::*which) {
    const VisualDB* visualDb = BaseUi::GetVisualDb();
    return visualDb != nullptr ? &(visualDb->UiColorDefinitions.Storage.*which) : nullptr;
}

engine::Color ColourOf(const StorageUiColorStates* colours, StorageCapacityState state) {
    if (colours == nullptr) return engine::Color(1, 1, 1, 1);
    switch (state) {
        case StorageCapacityState::Full: return colours->Full;
        case StorageCapacityState::Critical: return colours->Critical;
        case StorageCapacityState::Default: break;
    }
    return colours->Default;
}

}  // namespace

void StorageCapacityBubbleUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<StorageCapacityBubbleUi>("Tolvan.StorageCapacityBubbleUi")
            .Base<BaseUi>()
            .Field("capacityAnimator", &StorageCapacityBubbleUi::capacityAnimator)
            .Field("capacityText", &StorageCapacityBubbleUi::capacityText)
            .Field("capacityProgressVisual", &StorageCapacityBubbleUi::capacityProgressVisual);
        return true;
    }();
    (void)registered;
}

// With a capacity of 100 and a threshold of 10 this gives 90. Without a configuration it equals
// the capacity, so the storage goes from default straight to full.
int32_t StorageCapacityBubbleUi::CriticalCapacityThreshold() const {
    return Game::Items().Capacity - (storageConfigDesc != nullptr ? storageConfigDesc->capacityThreshold : 0);
}

// Full is tested first. With a maximum of 100 and a critical threshold of 90, 89 is default, 90 is
// critical and 100 is full; a maximum of 0 also counts as full.
StorageCapacityState StorageCapacityBubbleUi::StateOf(int32_t value, int32_t maxValue, int32_t criticalThreshold) {
    if (value >= maxValue) return StorageCapacityState::Full;
    return value < criticalThreshold ? StorageCapacityState::Default : StorageCapacityState::Critical;
}

void StorageCapacityBubbleUi::Awake() {
    // The first count starts from the occupation found here rather than from 0.
    previousOccupiedCapacity = Game::Items().OccupiedCapacity();
    if (DesignDB* db = GetDesignDb())
        storageConfigDesc = db->GetById<StorageConfigDesc>(DesignDBConstants::StorageConfigDescId);
    Game::EventBus().Listen<TolvanEvent::StorageDataChanged>(this, &StorageCapacityBubbleUi::OnStorageDataChanged);
}

void StorageCapacityBubbleUi::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::StorageDataChanged>(this, &StorageCapacityBubbleUi::OnStorageDataChanged);
}

void StorageCapacityBubbleUi::Start() {
    const Storage& storage = Game::Items();
    UpdateVisuals(storage.OccupiedCapacity(), storage.Capacity);
    ShowCapacityBubble();
}

void StorageCapacityBubbleUi::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::OnBuildingUpgrade>(this, &StorageCapacityBubbleUi::ShowCapacityBubble);
}

void StorageCapacityBubbleUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnBuildingUpgrade>(this, &StorageCapacityBubbleUi::ShowCapacityBubble);
}

void StorageCapacityBubbleUi::OnEnableUi() {
    if (queuedDisplay) {
        // Cleared before the call, because ShowCapacityBubble sets the flag again if the object is
        // still inactive in the hierarchy.
        queuedDisplay = false;
        ShowCapacityBubble();
    } else if (Game::Items().OccupiedCapacity() >= CriticalCapacityThreshold()) {
        ShowCapacityBubble();
    }
}

// A display still marked as running after the hide will be stopped and started anew by the next
// ShowCapacityBubble, instead of being left to take the new target.
void StorageCapacityBubbleUi::OnDisableUi() { acceptsUpdates = false; }

void StorageCapacityBubbleUi::OnStorageDataChanged() {
    // Rises are shown when the goods have flown in; only a fall is shown at once.
    if (Game::Items().OccupiedCapacity() < targetOccupiedCapacity) ShowCapacityBubble();
}

void StorageCapacityBubbleUi::ShowCapacityBubble() {
    // Set before the early returns below, since a running count reads its new target from this
    // field.
    targetOccupiedCapacity = Game::Items().OccupiedCapacity();
    if (!gameObject()->activeInHierarchy()) {
        queuedDisplay = true;
        return;
    }
    if (displayCapacity.IsRunning()) {
        // During the entrance and the count the routine picks up the target by itself; a second
        // one would play the entrance again.
        if (acceptsUpdates) return;
        displayCapacity.Stop();
    }
    displayCapacity = StartCoroutine(DisplayCapacity());
}

void StorageCapacityBubbleUi::UpdateVisuals(int32_t currentValue, int32_t maxValue) {
    shownValue = currentValue;
    // The state follows the number being drawn, so the colours change in the middle of a count as
    // it crosses a limit.
    const StorageCapacityState state = StateOf(currentValue, maxValue, CriticalCapacityThreshold());
    if (engine::Image* fill = capacityProgressVisual.Get()) {
        fill->SetColor(ColourOf(Colours(&StorageUiColors::HudButtonProgressBar), state));
        // Before the first storage message the capacity is 0: an empty bar.
        fill->SetFillAmount(maxValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(maxValue) : 0.0f);
    }
    if (engine::Text* text = capacityText.Get()) {
        const std::string colour =
            UiUtils::ColorToHex(ColourOf(Colours(&StorageUiColors::HudButtonBubbleText), state).ToColor32());
        text->SetText(fmt::format("<color=#{0}>{1}</color>/{2}", colour, currentValue, maxValue));
    }
}

engine::Routine StorageCapacityBubbleUi::DisplayCapacity() {
    if (engine::Animator* animator = capacityAnimator.Get()) animator->SetTrigger("TriggerAppear");
    acceptsUpdates = true;
    co_await engine::WaitForSeconds{AppearSeconds};
    // Read after the entrance wait, so targets that arrived during it are covered by one count.
    int32_t current = targetOccupiedCapacity;
    float t = 0.0f;
    int32_t last = 0;
    // Takes t directly as progress from 0 to 1, which holds because CountSeconds is 1. From 40 to
    // 60, t = 0.25 eases to 0.03125, giving 40.625 and so 41; t = 0.5 gives 50. Start and target
    // are read at each call, so changing them bends the count.
    auto valueAt = [this, &current](float at) {
        const float eased = engine::Easing::Evaluate(engine::Ease::InOutQuart, at);
        const float value = static_cast<float>(previousOccupiedCapacity) +
                            static_cast<float>(current - previousOccupiedCapacity) * eased;
        return static_cast<int32_t>(std::nearbyint(value));  // halves to even
    };
    while (t < CountSeconds) {
        int32_t value = valueAt(t);
        if (targetOccupiedCapacity != current) {
            // A newer target bends the count from where it stands, without a new entrance.
            previousOccupiedCapacity = value;
            current = targetOccupiedCapacity;
            t = 0.0f;
            value = valueAt(t);
        }
        // Skips rebuilding the text and bar on frames where the rounded number stays the same.
        if (value != last) {
            UpdateVisuals(value, Game::Items().Capacity);
            last = value;
        }
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{HoldSeconds};
    acceptsUpdates = false;
    // The next count begins where this one ended.
    previousOccupiedCapacity = current;
    // At or above the critical threshold no disappear trigger is sent, which is what keeps the
    // bubble up.
    if (current < CriticalCapacityThreshold()) {
        if (engine::Animator* animator = capacityAnimator.Get()) animator->SetTrigger("TriggerDisappear");
    }
}

}  // namespace tolvan
