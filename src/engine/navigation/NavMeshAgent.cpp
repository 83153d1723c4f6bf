/*
 * Walks agents along navigation paths and writes the result to their transforms. UpdateAll drives
 * each enabled agent through Step, which makes sure it is placed on the mesh, plans if needed,
 * advances with Move and publishes with WriteTransform. nextPosition_ is the agent's point on the
 * mesh, while written_ is that point raised by baseOffset, as last meant for the transform; a gap
 * between transform and written_ reveals a move from outside. Mesh versions stored at placing and
 * planning tell Step when either is worth repeating.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameHooks.h"

namespace tolvan::engine {

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Closer than this to the end of the walk counts as there.
constexpr float ArrivalSlack = 1e-4f;

}  // namespace

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other) : Component(other) { *this = other; }

// Copies settings only. Path, velocity, mesh placement and membership in enabled_ belong to the
// individual agent and are left alone.
NavMeshAgent& NavMeshAgent::operator=(const NavMeshAgent& other) {
    speed = other.speed;
    angularSpeed = other.angularSpeed;
    acceleration = other.acceleration;
    stoppingDistance = other.stoppingDistance;
    autoBraking = other.autoBraking;
    autoRepath = other.autoRepath;
    radius = other.radius;
    height = other.height;
    baseOffset = other.baseOffset;
    updatePosition = other.updatePosition;
    updateRotation = other.updateRotation;
    areaMask = other.areaMask;
    obstacleAvoidanceType = other.obstacleAvoidanceType;
    avoidancePriority = other.avoidancePriority;
    return *this;
}

// enabled_ holds raw pointers, so the agent must leave it before its memory goes. Erasing does
// nothing if OnDisable already removed it.
NavMeshAgent::~NavMeshAgent() { enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end()); }

void NavMeshAgent::Awake() { FrameHooks::EnsureInstalled(); }

void NavMeshAgent::OnEnable() {
    FrameHooks::EnsureInstalled();
    enabled_.push_back(this);
    onNavMesh_ = false;
    // The transform sits baseOffset above the mesh point, so the offset is taken off before
    // searching and added back in written_. If placing fails the agent stays listed, and Step
    // tries again once the mesh changes.
    if (!Place(transform()->position() - Vector3::up * baseOffset))
        Debug::LogWarningFormat("NavMeshAgent '{}': not close enough to a navigation surface", name());
    else if (updatePosition) transform()->SetPosition(written_);
}

void NavMeshAgent::OnDisable() {
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
    // Also drops a pending destination, so enabling the agent again does not resume its walk.
    ResetPath();
    onNavMesh_ = false;
}

bool NavMeshAgent::Place(const Vector3& position) {
    // Recorded before the attempt, so a failure counts too and Step does not repeat a hopeless
    // search every frame on an unchanged mesh.
    placeVersion_ = NavMesh::meshVersion();
    NavMeshHit hit;
    if (!Finite(position) || !NavMesh::SamplePosition(position, hit, std::max(height, radius), areaMask)) return false;
    nextPosition_ = hit.position;
    // Only the agent's own state changes here; callers move the transform themselves when
    // updatePosition is set.
    written_ = nextPosition_ + Vector3::up * baseOffset;
    onNavMesh_ = true;
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!Finite(target)) {
        Debug::LogErrorFormat("NavMeshAgent '{}': SetDestination to a point that is not finite", name());
        return false;
    }
    if (!isActiveAndEnabled() || !onNavMesh_) {
        Debug::LogErrorFormat("NavMeshAgent '{}': SetDestination needs an active agent placed on a navigation surface",
                              name());
        return false;
    }
    // Planning waits for the next Step, so several calls within a frame cost one search. True
    // means the target was accepted, not that a path to it exists.
    destination_ = target;
    pathPending_ = true;
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.status() == NavMeshPathStatus::PathInvalid || path.corners().empty()) {
        ResetPath();
        return false;
    }
    path_ = path;
    // Corner 0 is the start of the path, so walking begins towards corner 1. A path with a single
    // corner therefore leaves hasPath() false.
    corner_ = 1;
    pathPending_ = false;
    // A later automatic replan heads for this point, which for a partial path is where that path
    // ends.
    destination_ = path.corners().back();
    pathVersion_ = NavMesh::meshVersion();
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    corner_ = 0;
    pathPending_ = false;
    velocity_ = Vector3::zero;
    currentSpeed_ = 0.0f;
}

bool NavMeshAgent::hasPath() const { return corner_ > 0 && corner_ < path_.corners().size(); }

float NavMeshAgent::remainingDistance() const {
    // Infinity keeps a test such as "remaining below 0.5" from taking an unplanned walk for a
    // finished one.
    if (pathPending_) return std::numeric_limits<float>::infinity();
    if (!hasPath()) return 0.0f;
    const std::vector<Vector3>& corners = path_.corners();
    float distance = Vector3::Distance(nextPosition_, corners[corner_]);
    for (std::size_t i = corner_ + 1; i < corners.size(); ++i)
        distance += Vector3::Distance(corners[i - 1], corners[i]);
    return distance;
}

Vector3 NavMeshAgent::steeringTarget() const { return hasPath() ? path_.corners()[corner_] : nextPosition_; }

void NavMeshAgent::SetVelocity(const Vector3& value) {
    if (!Finite(value)) return;
    velocity_ = value;
    // Move ramps its speed from this value but takes the direction from the path, so only the
    // magnitude carries into the next step.
    currentSpeed_ = value.magnitude();
}

void NavMeshAgent::SetNextPosition(const Vector3& value) {
    NavMeshHit hit;
    // Neither the transform nor written_ changes, so Step does not see this as an outside move;
    // the new point reaches the transform with the next WriteTransform.
    if (Finite(value) && NavMesh::SamplePosition(value, hit, std::max(height, radius), areaMask))
        nextPosition_ = hit.position;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // The old path is dropped even if the warp then fails. Unlike in OnEnable, `position` is a
    // point on the mesh, without baseOffset.
    ResetPath();
    if (!Place(position)) {
        Debug::LogWarningFormat("NavMeshAgent '{}': cannot warp to a point off the navigation surfaces", name());
        return false;
    }
    if (updatePosition) transform()->SetPosition(written_);
    return true;
}

void NavMeshAgent::SetIsStopped(bool value) {
    // The path is kept, so clearing the flag continues the same walk from rest.
    isStopped_ = value;
    if (value) {
        velocity_ = Vector3::zero;
        currentSpeed_ = 0.0f;
    }
}

void NavMeshAgent::UpdateAll(float deltaTime) {
    // Works on a copy, because enabling, disabling or destroying agents during the loop would
    // disturb enabled_. Each handle is checked again before its step, and agents added meanwhile
    // wait for the next call.
    std::vector<Handle<NavMeshAgent>> snapshot(enabled_.begin(), enabled_.end());
    for (const Handle<NavMeshAgent>& h : snapshot)
        if (NavMeshAgent* agent = h.Get(); agent != nullptr && agent->isActiveAndEnabled()) agent->Step(deltaTime);
}

void NavMeshAgent::Step(float deltaTime) {
    // Moved from outside: continue from there.
    if (updatePosition && onNavMesh_ && Vector3::Distance(transform()->position(), written_) > 1e-3f)
        Place(transform()->position() - Vector3::up * baseOffset);
    if (!onNavMesh_) {
        if (placeVersion_ == NavMesh::meshVersion()) return;
        if (!Place(transform()->position() - Vector3::up * baseOffset)) return;
        if (updatePosition) transform()->SetPosition(written_);
    }
    // A changed mesh replans only a walk still under way; an agent that has arrived stays where it
    // is.
    if (pathPending_ || (autoRepath && hasPath() && pathVersion_ != NavMesh::meshVersion())) PlanPath();
    // Written as a negated comparison so that NaN is rejected along with zero, since Move divides
    // by deltaTime. currentSpeed_ is kept, so a frame of zero length does not cost the agent its
    // speed.
    if (!hasPath() || isStopped_ || !(deltaTime > 0.0f)) {
        velocity_ = Vector3::zero;
        return;
    }
    Move(deltaTime);
    WriteTransform(deltaTime);
}

void NavMeshAgent::PlanPath() {
    // Cleared first, so a target without a path is tried once and not every frame.
    pathPending_ = false;
    NavMeshPath planned;
    // The result can be ignored because failure leaves `planned` without corners, which the code
    // below turns into a stop. A successful replan keeps the current speed.
    NavMesh::CalculatePath(nextPosition_, destination_, areaMask, planned);
    path_ = planned;
    pathVersion_ = NavMesh::meshVersion();
    corner_ = path_.corners().empty() ? 0 : 1;
    if (!hasPath()) {
        velocity_ = Vector3::zero;
        currentSpeed_ = 0.0f;
    }
}

void NavMeshAgent::Move(float deltaTime) {
    const float remaining = remainingDistance();
    const float room = remaining - std::max(stoppingDistance, 0.0f);
    // The path is kept on stopping short, so hasPath() stays true. With a stoppingDistance of zero
    // this is skipped and the last corner is actually reached.
    if (stoppingDistance > 0.0f && room <= ArrivalSlack) {
        velocity_ = Vector3::zero;
        currentSpeed_ = 0.0f;
        return;
    }
    float wanted = std::max(speed, 0.0f);
    // Braking with the same deceleration the agent speeds up with ends at rest on the spot.
    if (autoBraking) wanted = std::min(wanted, std::sqrt(2.0f * std::max(acceleration, 0.0f) * std::max(room, 0.0f)));
    currentSpeed_ = Mathf::MoveTowards(currentSpeed_, wanted, std::max(acceleration, 0.0f) * deltaTime);
    float step = std::min(currentSpeed_ * deltaTime, std::max(room, 0.0f));
    // Braking speed shrinks with the distance left, so the last sliver would take many tiny steps.
    // With room 0.01 and step 0.00995, the 0.00005 left is under the slack and the step becomes
    // 0.01.
    if (room - step <= ArrivalSlack) step = std::max(room, 0.0f);

    const Vector3 start = nextPosition_;
    Vector3 at = start;
    const std::vector<Vector3>& corners = path_.corners();
    // One step may pass several corners: with 1.0 to go and a corner 0.4 away, 0.6 is left for the
    // next leg. The division is reached only when d exceeds step, which is not negative, so d is
    // not zero there.
    while (corner_ < corners.size()) {
        const float d = Vector3::Distance(at, corners[corner_]);
        if (d > step) {
            at += (corners[corner_] - at) * (step / d);
            break;
        }
        at = corners[corner_];
        step -= d;
        ++corner_;
    }
    nextPosition_ = at;
    // Taken from the distance really covered, so it falls below currentSpeed_ when the step cuts
    // across a bend.
    velocity_ = (at - start) / deltaTime;
    if (!hasPath()) {
        // The last corner is reached: the walk is over.
        path_.ClearCorners();
        corner_ = 0;
        currentSpeed_ = 0.0f;
    }
}

void NavMeshAgent::WriteTransform(float deltaTime) {
    Transform& t = *transform();
    if (updateRotation) {
        const Vector3 flat(velocity_.x, 0.0f, velocity_.z);
        // Heights are ignored so the agent stays upright on slopes. Below about 0.0001 per second
        // there is no meaningful heading and the rotation is kept. Turning is limited per step:
        // 120 degrees per second over 0.02 s allows 2.4 degrees.
        if (flat.sqrMagnitude() > 1e-8f)
            t.SetRotation(Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(flat),
                                                    std::max(angularSpeed, 0.0f) * deltaTime));
    }
    if (updatePosition) {
        // Must be stored together with the write, or the next Step would take the agent's own
        // movement for an outside one.
        written_ = nextPosition_ + Vector3::up * baseOffset;
        t.SetPosition(written_);
    }
}

}  // namespace tolvan::engine
