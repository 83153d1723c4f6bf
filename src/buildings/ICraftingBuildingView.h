#pragma once

// What the animals of an animal building ask of the crafting building they live at: whether
// the slot at a list position is cooling down. The crafting building view answers it.

#include <cstdint>

namespace tolvan {

class ICraftingBuildingView {
public:
    virtual ~ICraftingBuildingView() = default;
    virtual bool IsSlotOnCooldown(int32_t index) const = 0;
};

}  // namespace tolvan
