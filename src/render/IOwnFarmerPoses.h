#pragma once

// The own farmer's idle poses as the pointer input drives them: after a while without a
// press the farmer sits down, later falls asleep, and the next press wakes him. The farmer
// lives in the avatars, above the pointer input, so it asks through this port: the client
// implements it (client/ports/OwnFarmerPoses) and installs it at start-up.

#include <optional>

#include "core/Port.h"

namespace tolvan {

class IOwnFarmerPoses : public Port<IOwnFarmerPoses> {
public:
    static constexpr const char* PortName = "IOwnFarmerPoses";

    // The actor states the idle poses read (the avatars' ActorState values).
    static constexpr int Idle = 0;
    static constexpr int Sitting = 5;
    static constexpr int Sleeping = 6;

    struct Countdowns {
        // Whole seconds of idling before the farmer sits, and before he sleeps (both from
        // the same last press).
        int sit = 0;
        int sleep = 0;
    };

    virtual ~IOwnFarmerPoses() = default;

    // The own farmer's state; none while no farmer is possessed.
    virtual std::optional<int> State() const = 0;
    virtual Countdowns IdleCountdowns() const = 0;
    virtual bool IsTutorialCompleted() const = 0;

    virtual void HandleSittingState() = 0;
    virtual void HandleSleepingState() = 0;
    // Back to idle from `fromState` (sitting or sleeping).
    virtual void HandleIdleState(int fromState) = 0;
    // Hides the feedback shown over a sleeping farmer.
    virtual void DeactivateSleep() = 0;
};

}  // namespace tolvan
