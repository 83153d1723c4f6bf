/*
 * Looks for a random mesh point around the actor, checks that a complete path leads there and
 * sends the actor walking, with the results coming back through callbacks. Both callbacks hold the
 * step weakly, so a late result neither keeps a dropped step alive nor touches it. A step that
 * cannot walk ends at once through SetDone, one that walks ends on arrival.
 */
#include "npc/companions/RoamingAiAction.h"

#include <memory>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/ActorView.h"
#include "core/Game.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/time/Time.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

RoamingAiAction::RoamingAiAction(ActorView& actor, float minDistance, float maxDistance)
    : actor(&actor), minDistance(minDistance), maxDistance(maxDistance) {}

void RoamingAiAction::RunAction() {
    ActorView* view = actor.Get();
    const std::shared_ptr<NavMeshHelper>& helper = Game::NavMeshHelper();
    if (view == nullptr || !helper) {
        SetDone();
        return;
    }
    // The callback looks the actor up again through this handle instead of using view, which may
    // be dangling by the time the point arrives.
    const engine::Handle<ActorView> walker = actor;
    // The point and the arrival may come after the AI dropped the step.
    const std::weak_ptr<RoamingAiAction> step = weak_from_this();
    helper->FindRandomPointOnNavMesh(
        [step, walker](bool found, const engine::Vector3& point) {
            const std::shared_ptr<RoamingAiAction> self = step.lock();
            if (!self) return;
            ActorView* roamer = walker.Get();
            ActorMovementBehaviour* movement = roamer != nullptr ? roamer->Movement() : nullptr;
            engine::NavMeshPath path;
            // A partial path counts as a failure, for it would stop short of the point.
            if (!found || movement == nullptr || !NavMeshHelper::GetPath(path, roamer->Position(), point, 1) ||
                path.status() != engine::NavMeshPathStatus::PathComplete) {
                self->SetDone();
                return;
            }
            movement->MoveActorToLocally(point, [step] {
                if (const auto arrived = step.lock()) arrived->SetDone();
            });
            // Posted when the walk is ordered, not on arrival, and not at all by a failed step.
            // Ordered at 100 s, a Value() of 0 gives 117.5, 0.5 gives 120 and 1 gives 122.5.
            self->OnStart.Post(engine::Time::realtimeSinceStartup() + 20.0f + (engine::Random::Value() - 0.5f) * 5.0f);
        },
        view->Position(), minDistance, maxDistance, 1, view->Position());
}

}  // namespace tolvan
