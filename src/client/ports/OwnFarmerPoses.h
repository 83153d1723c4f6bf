#pragma once

// The own farmer's idle poses, on the possessed farmer's view and movement.

#include "render/IOwnFarmerPoses.h"

namespace tolvan {

class OwnFarmerPoses final : public IOwnFarmerPoses {
public:
    std::optional<int> State() const override;
    Countdowns IdleCountdowns() const override;
    bool IsTutorialCompleted() const override;
    void HandleSittingState() override;
    void HandleSleepingState() override;
    void HandleIdleState(int fromState) override;
    void DeactivateSleep() override;
};

}  // namespace tolvan
