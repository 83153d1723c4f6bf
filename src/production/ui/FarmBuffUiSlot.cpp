/*
 * Shows one farm-buff slot and counts its buff down on the server clock. UpdateSlotData stores the
 * buff, and RefreshState then either shows the empty part or passes the buff's id, end time and a
 * callback to the active state. The active state's Update polls the clock; when the time is up,
 * the callback clears the slot, which leads back through RefreshState to the empty part.
 */
#include "production/ui/FarmBuffUiSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiPresenter.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "production/records/FarmBuffDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// Null without a front end as well as for an unknown id, so callers have to check the result.
std::shared_ptr<FarmBuffDesc> BuffDesc(int32_t descId) {
    return FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<FarmBuffDesc>(descId) : nullptr;
}

}  // namespace

void FarmBuffUiSlotActiveState::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<FarmBuffUiSlotActiveState>("Tolvan.FarmBuffUiSlotActiveState")
            .Base<BaseUi>()
            .Field("iconTextUi", &FarmBuffUiSlotActiveState::iconTextUi)
            .Field("timerText", &FarmBuffUiSlotActiveState::timerText);
        return true;
    }();
    (void)registered;
}

void FarmBuffUiSlotActiveState::Activate(int32_t farmBuffDescId, int64_t end, std::function<void()> timerOver) {
    onTimerOver = std::move(timerOver);
    endTime = end;
    // Seconds left are never negative while the buff runs, so -1 matches none of them and the
    // first Update writes the text.
    lastUpdateSecond = -1;
    const auto desc = BuffDesc(farmBuffDescId);
    description = desc ? desc->Description() : std::string();
    if (IconTextUi* shown = iconTextUi.Get()) {
        if (desc) shown->SetIcon(desc->Icon);
        shown->SetText(description);
    }
    gameObject()->SetActive(true);
    isActive = true;
    // Needs isActive set, or it would return at once. It fills timerLabel for the notice below and
    // ends a buff whose time is already over.
    Update();
    if (desc) engine::UiPresenter::Notice("Farm buff " + desc->name + " is active: " + timerLabel + " left");
}

void FarmBuffUiSlotActiveState::Deactivate() {
    if (!isActive) return;
    isActive = false;
    gameObject()->SetActive(false);
}

void FarmBuffUiSlotActiveState::Update() {
    if (!isActive) return;
    const int64_t remaining = endTime - ServerTime::GetCurrentServerTime();
    if (remaining <= 0) {
        // Runs a copy, so the callable stays alive even if the callback replaces onTimerOver. When
        // the callback has already deactivated this part, the Deactivate below returns early.
        if (auto action = onTimerOver) action();
        Deactivate();
        return;
    }
    // Whole seconds: 61,500 ms and 61,200 ms both give 61 and keep the text, while 60,999 ms gives
    // 60 and rewrites it.
    const int64_t second = remaining / 1000;
    if (second == lastUpdateSecond) return;
    timerLabel = TimeFormatter::FormatTimeString(remaining, false);
    if (TolvanText* shown = timerText.Get()) shown->SetText(timerLabel);
    lastUpdateSecond = second;
}

void FarmBuffUiSlot::RegisterType() {
    static const bool registered = [] {
        FarmBuffUiSlotActiveState::RegisterType();
        engine::TypeRegistry::Register<FarmBuffUiSlot>("Tolvan.FarmBuffUiSlot")
            .Base<BaseUi>()
            .Field("activeSlotState", &FarmBuffUiSlot::activeSlotState)
            .Field("defaultSlotState", &FarmBuffUiSlot::defaultSlotState)
            .Field("highlightedSlotState", &FarmBuffUiSlot::highlightedSlotState);
        return true;
    }();
    (void)registered;
}

FarmBuffUiSlotActiveState* FarmBuffUiSlot::EnsureActiveState() {
    // Built under this slot on first need when no active part was assigned.
    if (!activeSlotState)
        activeSlotState = engine::Handle<FarmBuffUiSlotActiveState>(
            engine::GameObject::Create("ActiveState", transform())->AddComponent<FarmBuffUiSlotActiveState>());
    return activeSlotState.Get();
}

void FarmBuffUiSlot::UpdateSlotData(std::optional<protocol::FarmBuffModule> buff) {
    currentBuff = std::move(buff);
    RefreshState();
}

void FarmBuffUiSlot::RefreshState() {
    FarmBuffUiSlotActiveState* active = EnsureActiveState();
    if (engine::GameObject* empty = defaultSlotState.Get()) empty->SetActive(!currentBuff);
    if (!currentBuff) {
        active->Deactivate();
        return;
    }
    // The callback holds a handle and checks it, so it does nothing once the slot no longer
    // resolves.
    engine::Handle<FarmBuffUiSlot> self(this);
    active->Activate(currentBuff->descId, GetEndTime(), [self] {
        if (FarmBuffUiSlot* slot = self.Get()) slot->ClearSlotData();
    });
}

void FarmBuffUiSlot::SetHighlighted(bool shown) {
    highlighted = shown;
    if (engine::GameObject* overlay = highlightedSlotState.Get()) overlay->SetActive(shown);
}

void FarmBuffUiSlot::ClearSlotData() {
    currentBuff.reset();
    RefreshState();
}

int64_t FarmBuffUiSlot::GetEndTime() const {
    if (!currentBuff) return 0;
    const auto desc = BuffDesc(currentBuff->descId);
    // A start of 1,000,000 and a duration of 60,000 end at 1,060,000. The 0 for an unknown buff
    // lies in the past, so Activate clears the slot at once.
    return desc ? currentBuff->startTime + desc->DurationInMs() : 0;
}

}  // namespace tolvan
