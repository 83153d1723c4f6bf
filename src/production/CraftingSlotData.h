#pragma once

// One crafting slot of a building as the client last heard of it: which slot, and when its
// cooldown began on the server clock (0 while it never ran).

#include <cstdint>

namespace tolvan {

struct CraftingSlotData {
    int32_t Index = 0;
    int64_t CooldownStartTime = 0;

    CraftingSlotData Clone() const { return *this; }
};

}  // namespace tolvan
