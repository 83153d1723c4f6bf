#pragma once

// The bubble over a crafting building with its ready-to-produce icon: shown on the own farm
// while some slot is free, and a press taps the building, which opens the crafting window.

#include <functional>

#include "buildings/BuildingCustomBubble.h"

namespace tolvan {

class CraftingBuildingCustomBubble : public BuildingCustomBubble {
public:
    // Registers "Tolvan.CraftingBuildingCustomBubble" (once).
    static void RegisterType();

    bool IsVisible() override;
    bool CanInteract() override { return IsVisible(); }
    void Setup(BuildingView* view, std::function<void()> onTap, float height) override;
};

}  // namespace tolvan
