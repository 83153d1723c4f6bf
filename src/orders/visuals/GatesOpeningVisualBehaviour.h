#pragma once

// A gate in the world that opens some time after an order of its orderboard was delivered:
// the board's complete cooldown later, when the new trader arrives. A tutorial that hides the
// orderboard visuals stops the gate's animation and shows it again afterwards.

#include <cstdint>
#include <memory>

#include "core/events/EventSubscription.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class TimeDelayedAction;

class GatesOpeningVisualBehaviour : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    int32_t fireOnOrderboardDescId = 0;
    int32_t delay = 0;  // seconds, the board's completeCooldown
    bool isVisible = false;

    // Registers "Tolvan.GatesOpeningVisualBehaviour" (once).
    static void RegisterType();

    void OnOrderCompleted(int32_t orderboardDescId);
    void OnHandleOrderboardVisuals(bool show);

    void Awake() override;
    void OnDestroy() override;

private:
    void Play(bool play);

    EventSubscription orderCompleted;
    EventSubscription visualsHandled;
    std::shared_ptr<TimeDelayedAction> opening;
};

}  // namespace tolvan
