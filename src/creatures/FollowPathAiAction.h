#pragma once

// Walks an actor along a path locally; done when the actor arrives.

#include <memory>

#include "creatures/LocalAiAction.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ActorView;
class ClientPathfinding;

class FollowPathAiAction : public LocalAiAction, public std::enable_shared_from_this<FollowPathAiAction> {
public:
    FollowPathAiAction(ActorView& actor, std::shared_ptr<ClientPathfinding> path);

    void RunAction() override;
    // Cancelling also stops the walk: an actor that keeps walking after its AI gave up on the
    // walk would end up somewhere the next decision does not expect.
    void Cancel() override;

private:
    engine::Handle<ActorView> actor;
    std::shared_ptr<ClientPathfinding> path;
    bool started = false;
};

}  // namespace tolvan
