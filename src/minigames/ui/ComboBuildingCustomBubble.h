#pragma once

// The bubble over a cooking station: shown while the station can be played, that is neither
// cooking nor waiting for new attempts. Cool-downs end on the clock, not by a message, so
// it looks again once a second; a tap counts only while it shows.

#include <cstdint>
#include <functional>

#include "buildings/BuildingCustomBubble.h"

namespace tolvan {

class ComboBuildingCustomBubble : public BuildingCustomBubble {
public:
    bool visible = true;
    int32_t uiDescId = -1;
    int32_t lastUpdateSecond = 0;

    // Registers "Tolvan.ComboBuildingCustomBubble" (once).
    static void RegisterType();

    void Setup(BuildingView* view, std::function<void()> onTap, float height) override;
    bool IsVisible() override;
    bool CanInteract() override { return IsVisible(); }
    void LateUpdate() override;
};

}  // namespace tolvan
