/*
 * Turns a press into a down event, a possible tooltip event and an up event. The pointer callbacks
 * start and end the press, while Update accumulates the time held and raises the tooltip. All of
 * them share the hover flag, the timer and the triggered flag, which holds back a second tooltip
 * until a new press or a dismissal clears it.
 */
#include "ui/kernel/PointerEventsTrigger.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

void PointerEventsTrigger::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<PointerEventsTrigger>("Tolvan.PointerEventsTrigger")
            .Base<engine::Component>()
            .Field("triggerDelayMillis", &PointerEventsTrigger::triggerDelayMillis);
        return true;
    }();
    (void)registered;
}

PointerEventsTrigger* PointerEventsTrigger::AddComponentAndInit(engine::GameObject* container,
                                                                int tooltipTriggerDelayMillis) {
    if (container == nullptr) return nullptr;
    auto* trigger = container->AddComponent<PointerEventsTrigger>();
    if (trigger == nullptr) return nullptr;
    trigger->SetTooltipTriggerDelayMillis(tooltipTriggerDelayMillis);
    trigger->InitHandlers();
    return trigger;
}

void PointerEventsTrigger::InitHandlers() {
    // The events live as long as the component; what is left is to say that they exist,
    // so that a second set-up never replaces them and the subscribers they already have.
    areHandlersCreated = true;
}

void PointerEventsTrigger::OnTooltipDismissed() {
    // The hover flag is left alone, so a pointer still down starts counting again from zero.
    timerSecs = 0.0f;
    tooltipTriggered = false;
}

void PointerEventsTrigger::SetTooltipCloseHandler(LocalEvent<engine::PointerEventData*>::Handler handler) {
    // Must come before the assignment, while the member still holds the handler that was
    // subscribed.
    if (tooltipCloseHandler) OnPointerUpHandler.Unsubscribe(tooltipCloseHandler);
    tooltipCloseHandler = std::move(handler);
    OnPointerUpHandler.Subscribe(tooltipCloseHandler);
}

void PointerEventsTrigger::OnPointerDown(engine::PointerEventData& eventData) {
    inHoverState = true;
    timerSecs = 0.0f;
    tooltipTriggered = false;
    OnPointerDownHandler.Post(&eventData);
}

void PointerEventsTrigger::OnPointerUp(engine::PointerEventData& eventData) {
    // A subscriber may destroy this component during the post; the handle shows that before any
    // member is touched again.
    const engine::Handle<PointerEventsTrigger> self(this);
    // Posted before the reset, so subscribers still see InHoverState() as true.
    OnPointerUpHandler.Post(&eventData);
    if (!self) return;
    inHoverState = false;
    timerSecs = 0.0f;
    tooltipTriggered = false;
}

void PointerEventsTrigger::Update() {
    if (!inHoverState || tooltipTriggered) return;
    timerSecs += engine::Time::deltaTime();
    // Strictly greater: with a delay of 500, exactly 0.5 s is not enough and a later frame raises
    // the event.
    if (timerSecs * 1000.0f > static_cast<float>(triggerDelayMillis)) {
        // Set before posting, so a subscriber that calls OnTooltipDismissed keeps its reset.
        tooltipTriggered = true;
        OnTriggerTooltipHandler.Post();
    }
}

}  // namespace tolvan
