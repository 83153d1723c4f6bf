#pragma once

// The per-scene controller: registers itself on the registry while it lives and takes
// possession of the player's own farmer.

#include "core/Flag.h"
#include "engine/scene/Component.h"

namespace tolvan {

class FarmerView;

class LevelController : public engine::Component {
public:
    // Set when a level controller initialises; the scene reset unsets it.
    static Flag& IsInitialized();

    void Awake() override;
    void OnDestroy() override;

    // Stores the farmer as `Game.Me` and sets `Game.IsMeSet`.
    void PossessFarmer(FarmerView* farmerView);
};

}  // namespace tolvan
