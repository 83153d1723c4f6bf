// The progress routine of NavMeshHelper::MoveAgentTo.

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

namespace {

using engine::Vector3;

// Seconds from the start of the move within which the arrival estimate must exist; after that
// onTimeOut is called.
constexpr float kPathTimeout = 0.5f;
constexpr float kFinalTurnDuration = 0.15f;
constexpr float kStuckAfter = 1.0f;

// Callers may leave out a callback. The controller goes along so that a callback can kill the move
// it reports on.
void Call(const NavMeshHelper::MoveCallback& callback, NavMeshAgentMoveToController& controller) {
    if (callback) callback(controller);
}

// Polls the agent once a frame until it arrives, is killed or disappears. Parameters are taken by
// value because the coroutine resumes after MoveAgentTo has returned, when references to its
// arguments could dangle.
engine::Routine MoveProgress(std::shared_ptr<NavMeshAgentMoveToController> controller, Vector3 targetPosition,
                             bool applyTargetRotation, engine::Quaternion targetRotation,
                             NavMeshHelper::MoveCallback onReached, NavMeshHelper::MoveCallback onStuck,
                             NavMeshHelper::MoveCallback onTimeOut) {
    engine::Debug::Log("Start move");
    engine::NavMeshAgent* first = controller->navMeshAgent.Get();
    Vector3 stuckPosition = first ? first->transform()->position() : Vector3::zero;
    float stuckTime = engine::Time::time();
    const float startTime = stuckTime;
    // Negative means not set yet, for these two and for turnStart.
    float expectedArrival = -1.0f;
    float failSafe = -1.0f;
    float turnStart = -1.0f;
    engine::Quaternion turnFrom;

    while (!controller->killed) {
        engine::NavMeshAgent* agent = controller->navMeshAgent.Get();
        // An agent that is gone ends the routine without any callback.
        if (!agent) co_return;
        const float now = engine::Time::time();
        const std::string& name = agent->gameObject()->name();

        if (expectedArrival < 0.0f && now - startTime > kPathTimeout) {
            engine::Debug::LogWarningFormat(
                "Looks like {}'s NavMeshAgent failed in calculating a path. Calling onTimeOut(). "
                "navMeshAgent.pathPending = {}",
                name, agent->pathPending());
            Call(onTimeOut, *controller);
            // A callback may kill the move or destroy the agent, and the raw agent pointer is used
            // again below, so both are checked after each callback that does not end the routine.
            if (controller->killed || !controller->navMeshAgent) co_return;
        }
        // The estimate needs a finished path and a speed above zero, as it divides by the speed.
        if (expectedArrival < 0.0f && !agent->pathPending() && agent->speed > 0.0f) {
            const float length = NavMeshHelper::GetPathLength(agent->path());
            // Twice the ideal travel time, but at least 2 seconds: a path of 10 units at speed 2
            // is expected after 10 seconds. The failsafe for it would be 15 and is raised to its
            // minimum of 30.
            expectedArrival = startTime + std::max(2.0f, 2.0f * length / agent->speed);
            failSafe = startTime + std::max(30.0f, 3.0f * length / agent->speed);
        }
        if (expectedArrival >= 0.0f) {
            if (now > expectedArrival) {
                Call(onTimeOut, *controller);
                if (controller->killed || !controller->navMeshAgent) co_return;
            }
            if (now > failSafe) {
                engine::Debug::LogErrorFormat(
                    "MoveAgentTo(): NavMeshAgent failsafe triggered for: {}. Aborting Coroutine. Setting Agent to "
                    "targetPosition and invoking onReached()",
                    name);
                // The caller gets onReached here as well, so code waiting for arrival still
                // continues, with the agent placed at the target.
                agent->Warp(targetPosition);
                Call(onReached, *controller);
                co_return;
            }
        }

        const Vector3 position = agent->transform()->position();
        // The mark moves only after enough distance from it, so slow progress adds up over frames.
        // At speed 3 the agent must get more than 0.6 units away within a second or it counts as
        // stuck.
        if (Vector3::Distance(position, stuckPosition) > 0.2f * agent->speed) {
            stuckPosition = position;
            stuckTime = now;
        }
        if (now - stuckTime > kStuckAfter) {
            Call(onStuck, *controller);
            if (controller->killed || !controller->navMeshAgent) co_return;
        }

        if (NavMeshHelper::DestinationReached(*agent)) {
            if (!applyTargetRotation) {
                Call(onReached, *controller);
                co_return;
            }
            if (turnStart < 0.0f) {
                // A tiny step back and a destination where it stood keep the agent from
                // turning itself towards its own motion while it is posed.
                turnStart = now;
                // The starting rotation is kept once, so that each frame blends from the same pose
                // and not from the last blended one.
                turnFrom = agent->transform()->rotation();
                const Vector3 before = agent->transform()->position();
                agent->Warp(before - targetRotation * Vector3::forward * 0.001f);
                agent->SetDestination(before);
            }
            // 0.06 seconds into the turn the factor is 0.4. Past the end it is capped at 1, so the
            // exact target rotation is set before onReached runs.
            const float factor = (now - turnStart) / kFinalTurnDuration;
            agent->transform()->SetRotation(
                engine::Quaternion::Slerp(turnFrom, targetRotation, std::min(factor, 1.0f)));
            if (factor >= 1.0f) {
                Call(onReached, *controller);
                co_return;
            }
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

}  // namespace

std::shared_ptr<NavMeshAgentMoveToController> NavMeshHelper::MoveAgentTo(
    engine::NavMeshAgent& navMeshAgent, const Vector3& targetPosition, bool applyTargetRotation,
    const engine::Quaternion& targetRotation, engine::Component& coroutineHost, MoveCallback onReached,
    MoveCallback onStuck, MoveCallback onTimeOut) {
    // The destination is set before the routine starts, so its first look at the path already
    // concerns this move.
    navMeshAgent.SetDestination(targetPosition);
    auto controller = std::make_shared<NavMeshAgentMoveToController>();
    controller->Init({}, &navMeshAgent, &coroutineHost);
    const engine::RoutineHandle handle =
        coroutineHost.StartCoroutine(MoveProgress(controller, targetPosition, applyTargetRotation, targetRotation,
                                                  std::move(onReached), std::move(onStuck), std::move(onTimeOut)));
    // The routine needs the controller and the controller needs the routine's handle, so the
    // handle is filled in last.
    controller->runningEnumerator = handle;
    return controller;
}

}  // namespace tolvan
