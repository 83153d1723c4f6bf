#pragma once

// Runs callbacks after a random delay, at most one per frame (at the end of the frame), in
// the order they were added, even when a later one drew a shorter delay. Real time.

#include <deque>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "net/time/TimedAction.h"

namespace tolvan {

class ActionDelayer : public engine::Component {
public:
    float delayMin = 0.3f;
    float delayMax = 0.6f;

    void Awake() override;

    void SetDelay(float min, float max);
    void AddAction(std::function<void()> action);

    std::size_t PendingActions() const { return actions.size(); }

private:
    engine::Routine RunActions();

    std::deque<TimedAction> actions;
};

}  // namespace tolvan
