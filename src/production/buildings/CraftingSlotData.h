#pragma once

#include <cstdint>

namespace tolvan {

// A crafting slot as the client holds it: its index and when its last cooldown started
// (server milliseconds).
class CraftingSlotData {
public:
    CraftingSlotData() = default;
    CraftingSlotData(int32_t index, int64_t cooldownStartTime) : Index(index), CooldownStartTime(cooldownStartTime) {}

    CraftingSlotData Clone() const { return *this; }

    int32_t Index = 0;
    int64_t CooldownStartTime = 0;
};

}  // namespace tolvan
