#pragma once

// Where the player's experience and level show: the level bar of the head-up display, the
// level-up window and the world-map button a level unlocks. The client implements it on
// those windows (client/PlayerLevelWindows) and installs it at start-up (client/InstallPorts).

#include <cstdint>

#include "core/Port.h"

namespace tolvan {

struct ExperienceModification;

class IPlayerLevelWindows : public Port<IPlayerLevelWindows> {
public:
    static constexpr const char* PortName = "IPlayerLevelWindows";

    virtual ~IPlayerLevelWindows() = default;

    // The level bar, when there is one, shows the level and the total.
    virtual void ShowLevelAndTotal(int32_t level, int32_t experience) = 0;
    // The level bar, when there is one, shows a gain.
    virtual void ShowExperienceGained(const ExperienceModification& modification) = 0;
    // Once the scene is synced (at once when it is), the world-map button, if the level
    // now unlocks it.
    virtual void UnlockWorldMapOnSceneSync() = 0;
    // Closes every window on the window stack: a level-up shown at once takes the screen.
    virtual void ClearWindowStack() = 0;
    // Queues the level-up window for the levels passed; it opens after `stallSeconds`.
    virtual void QueueLevelUpWindow(int32_t previousLevel, int32_t newLevel, float stallSeconds) = 0;
};

}  // namespace tolvan
