#pragma once

// Idles for one drawn idle clip's length, or for the configured idle time.

#include <limits>

#include "creatures/creature/CreatureAiAction.h"

namespace tolvan {

class CritterIdleAiAction : public CreatureAiAction {
public:
    static constexpr const char* TriggerIdleHash = "TriggerIdle";

    explicit CritterIdleAiAction(CreatureBehaviour& creature);

    void RunAction() override;
    bool IsDone() const override;

private:
    const char* idlePlaceholderString;
    IdleOptionsData idleOptions;
    engine::AnimationClipRef chosenIdleClip;
    float idleEndTime = std::numeric_limits<float>::infinity();
};

}  // namespace tolvan
