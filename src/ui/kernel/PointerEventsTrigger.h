#pragma once

// Relays pointer down and up on its object, and raises a tooltip event once the pointer has
// been held down longer than the delay (game time), once per press.

#include "core/events/LocalEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace tolvan {

class PointerEventsTrigger : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    LocalEvent<engine::PointerEventData*> OnPointerDownHandler;
    LocalEvent<engine::PointerEventData*> OnPointerUpHandler;
    LocalEvent<> OnTriggerTooltipHandler;

    // Registers "Tolvan.PointerEventsTrigger" (once).
    static void RegisterType();

    static PointerEventsTrigger* AddComponentAndInit(engine::GameObject* container, int tooltipTriggerDelayMillis);

    void SetTooltipTriggerDelayMillis(int tooltipDelayMillis) { triggerDelayMillis = tooltipDelayMillis; }
    // The tooltip went away: while the pointer stays down it comes again after a full delay.
    void OnTooltipDismissed();
    // The close-on-release of the tooltip set up on this object: a new set-up replaces the
    // earlier one, so repeated set-ups never pile up closes.
    void SetTooltipCloseHandler(LocalEvent<engine::PointerEventData*>::Handler handler);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Update() override;

    bool InHoverState() const { return inHoverState; }

    // Creates the three events once; later calls keep them and their subscribers.
    void InitHandlers();
    bool AreHandlersCreated() const { return areHandlersCreated; }
    void Awake() override { InitHandlers(); }

    int triggerDelayMillis = 0;

private:
    bool inHoverState = false;
    float timerSecs = 0.0f;
    bool tooltipTriggered = false;
    bool areHandlersCreated = false;
    LocalEvent<engine::PointerEventData*>::Handler tooltipCloseHandler;
};

}  // namespace tolvan
