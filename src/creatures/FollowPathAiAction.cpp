/*
 * Hands a path to the actor's movement and is done when the movement reports the end of the walk.
 * The actor is looked up through its handle on each use, since it may be gone by then.
 */
#include "creatures/FollowPathAiAction.h"

#include <utility>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/ActorView.h"
#include "world/navigation/ClientPathfinding.h"

namespace tolvan {

FollowPathAiAction::FollowPathAiAction(ActorView& actor, std::shared_ptr<ClientPathfinding> path)
    : actor(&actor), path(std::move(path)) {}

void FollowPathAiAction::RunAction() {
    ActorView* view = actor.Get();
    ActorMovementBehaviour* movement = view != nullptr ? view->Movement() : nullptr;
    // With nothing to walk, the action finishes at once so that the queue can move on.
    if (movement == nullptr || !path) {
        SetDone();
        return;
    }
    started = true;
    // The walk may end after the behaviour dropped this action.
    std::weak_ptr<FollowPathAiAction> self = weak_from_this();
    movement->MoveActorToLocally(path, [self] {
        if (const auto action = self.lock()) action->SetDone();
    });
}

void FollowPathAiAction::Cancel() {
    LocalAiAction::Cancel();
    if (!started || IsDone()) return;
    ActorView* view = actor.Get();
    if (ActorMovementBehaviour* movement = view != nullptr ? view->Movement() : nullptr) {
        // The movement may have been given another path since; that walk is left alone.
        if (movement->CurrentPath() == path) movement->StopWalking(true);
    }
}

}  // namespace tolvan
