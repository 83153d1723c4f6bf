#pragma once

// The orderboard and the fish-shipments buttons share a template; the building they open
// tells them apart, in the lower-right order table too. The feature that owns the building's
// window gives them their behaviour.

#include <cstdint>

#include "ui/hud/IHudMenuItemWithUniqueId.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class OrderboardHUDButton : public BaseUi, public IHudMenuItemWithUniqueId {
public:
    static constexpr bool HeldByManyHolders = true;

    // Registers "Tolvan.OrderboardHUDButton" (once).
    static void RegisterType();

    int UniqueId() const override { return uiBuildingDescId; }
    int32_t uiBuildingDescId = 0;
};

}  // namespace tolvan
