#pragma once

// The boat at the farm's pier: a figure that is there while at least one boat is back, and
// that sails off when a boat was just filled.

#include "core/events/EventSubscription.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "protocol/CargoModule.h"

namespace tolvan {

class CargoboardVisualBehaviour : public engine::Component {
public:
    static constexpr int32_t CargoboardDescId = 560001;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> visualizationObject;
    bool isCreated = false;

    // Registers "Tolvan.CargoboardVisualBehaviour" (once).
    static void RegisterType();

    void HandleCargoboardUpdate();
    // Runs while the board still holds the boat before it left; the departure plays a frame later.
    void HandleCargoFilled(const protocol::CargoModule& cargo);

    void Awake() override;
    void OnDestroy() override;

private:
    EventSubscription cargoFilled;
    EventSubscription boardChanged;
    EventSubscription levelUp;
};

}  // namespace tolvan
