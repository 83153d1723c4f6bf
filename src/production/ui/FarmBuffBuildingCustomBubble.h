#pragma once

// The bubble over the farm-buff building: shown while a buff slot is free, pressed only on
// the own farm; it looks again whenever the server sends the buffs.

#include "buildings/BuildingCustomBubble.h"

namespace tolvan {

class FarmBuffBuildingCustomBubble : public BuildingCustomBubble {
public:
    // Registers "Tolvan.FarmBuffBuildingCustomBubble" (once).
    static void RegisterType();

    bool CanInteract() override;
    bool IsVisible() override;
    void UpdateFarmBuffHoverVisuals() { UpdateVisibility(); }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
};

}  // namespace tolvan
