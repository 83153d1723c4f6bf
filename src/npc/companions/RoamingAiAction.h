#pragma once

// One roaming step: a walk to a random reachable point between the two distances from the
// actor. A step that finds no point, or no path to it, ends at once, so roaming goes on.

#include <memory>

#include "core/events/LocalEvent.h"
#include "creatures/LocalAiAction.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ActorView;

class RoamingAiAction : public LocalAiAction, public std::enable_shared_from_this<RoamingAiAction> {
public:
    RoamingAiAction(ActorView& actor, float minDistance, float maxDistance);

    void RunAction() override;

    // The earliest time of the next roaming step, in real-time seconds since start-up.
    LocalEvent<float> OnStart;

private:
    engine::Handle<ActorView> actor;
    float minDistance;
    float maxDistance;
};

}  // namespace tolvan
