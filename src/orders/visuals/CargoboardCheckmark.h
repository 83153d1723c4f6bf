#pragma once

// A mark on an object of the pier that shows while something can be done there: a returned
// boat's rewards to collect, or a crate the player can fill from storage.

#include "core/events/EventSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class CargoboardCheckmark : public engine::Component {
public:
    engine::Handle<engine::GameObject> checkmark;

    // Registers "Tolvan.CargoboardCheckmark" (once).
    static void RegisterType();

    void UpdateCheckmark();

    void Awake() override;
    void OnDestroy() override;

private:
    EventSubscription boardChanged;
    EventSubscription storageChanged;
    EventSubscription cargoFilled;
};

}  // namespace tolvan
