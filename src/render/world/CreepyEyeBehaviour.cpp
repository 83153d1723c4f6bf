/*
 * Runs a four-state machine on each Update: pick the nearest candidate in view of the rest pose,
 * then turn, lock on or return according to the state. Awake must run first, since idleRotation
 * and idleEyeForwardVector are the base both for choosing a target and for limiting the turn. The
 * target is looked up afresh each frame and passed to RotateEyeTo, whose result tells Update when
 * the turn is finished; lastTracedFarmer then records whom the eye has locked on.
 */
#include "render/world/CreepyEyeBehaviour.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

namespace {

// The eye counts as facing its goal this close to it.
constexpr float ReachedAngle = 0.01f;

}  // namespace

void CreepyEyeBehaviour::RegisterType() {
    engine::TypeRegistry::Register<CreepyEyeBehaviour>("Tolvan.CreepyEyeBehaviour")
        .Base<engine::Component>()
        .Field("TracingDistance", &CreepyEyeBehaviour::TracingDistance)
        .Field("EyeTransitionSpeed", &CreepyEyeBehaviour::EyeTransitionSpeed)
        .Field("MaxRotationAngle", &CreepyEyeBehaviour::MaxRotationAngle)
        .Field("MaxTracingAngle", &CreepyEyeBehaviour::MaxTracingAngle)
        .FieldWith("ForwardZ", [](CreepyEyeBehaviour& eye, const nlohmann::json& value, engine::ReadContext&) {
            // Zero in the data means the model looks along +Z; any other integer is read as -Z.
            eye.ForwardZ = value.get<int>() == 0 ? ::tolvan::ForwardZ::PositiveZ : ::tolvan::ForwardZ::NegativeZ;
        })
        .Field("HeightOffset", &CreepyEyeBehaviour::HeightOffset)
        .Field("DebugMode", &CreepyEyeBehaviour::DebugMode);
}

void CreepyEyeBehaviour::Awake() {
    // The rest pose is the one the eye was placed with; later moves do not change it.
    idleRotation = transform()->rotation();
    // Must follow the line that stores idleRotation, because the forward vector is computed from
    // it.
    RecalculateForwardVector();
}

// Derives the rest direction in world space from idleRotation and ForwardZ. It is cached, so a
// change to either at run time has no effect on target choice until this is called again.
void CreepyEyeBehaviour::RecalculateForwardVector() {
    const float z = ForwardZ == ::tolvan::ForwardZ::NegativeZ ? -1.0f : 1.0f;
    idleEyeForwardVector = idleRotation * engine::Vector3(0.0f, 0.0f, z);
}

// Replaces best only with a strictly nearer candidate, so on equal distances the first one offered
// stays. Both limits are exclusive: with TracingDistance 8, a candidate at exactly 8 units is
// ignored.
void CreepyEyeBehaviour::ConsiderTarget(engine::GameObject* candidate, std::optional<Target>& best) const {
    if (candidate == nullptr) return;
    const engine::Vector3 toCandidate = candidate->transform()->position() - transform()->position();
    const float distance = toCandidate.magnitude();
    if (distance >= TracingDistance) return;
    // Measured from the rest direction, not from where the eye points now, so the field of view
    // does not swing along as the eye turns.
    if (engine::Vector3::Angle(idleEyeForwardVector, toCandidate) >= MaxTracingAngle) return;
    if (!best || distance < best->distance) best = Target{candidate, distance};
}

std::optional<CreepyEyeBehaviour::Target> CreepyEyeBehaviour::GetFarmerToTrace() const {
    std::optional<Target> best;
    for (const engine::Handle<FarmerView>& farmer : Game::PlayersInScene()) {
        if (const FarmerView* view = farmer.Get()) ConsiderTarget(view->gameObject(), best);
    }
    return best;
}

std::optional<CreepyEyeBehaviour::Target> CreepyEyeBehaviour::GetSphereToTrace() const {
    std::optional<Target> best;
    for (const char* name : {"Sphere1", "Sphere2"}) ConsiderTarget(engine::GameObject::Find(name), best);
    return best;
}

// Turns the eye towards the target, at once or by one frame's step, and returns true when it has
// arrived at the limited goal, which may fall short of the target itself.
bool CreepyEyeBehaviour::RotateEyeTo(const engine::GameObject& target, bool rotateOverTime) {
    const engine::Vector3 lookAt = target.transform()->position() + engine::Vector3(0.0f, HeightOffset, 0.0f);
    engine::Quaternion look = engine::Quaternion::LookRotation(lookAt - transform()->position(), engine::Vector3::up);
    // LookRotation points +Z at the target; for a model that looks along -Z, a half turn about its
    // own up axis brings its face round.
    if (ForwardZ == ::tolvan::ForwardZ::NegativeZ) look = look * engine::Quaternion::AngleAxis(180.0f, engine::Vector3::up);
    // The limit counts from the rest pose: with MaxRotationAngle 30 and a target 50 degrees off,
    // the goal lies 30 degrees from rest on the way to it.
    const engine::Quaternion goal = engine::Quaternion::RotateTowards(idleRotation, look, MaxRotationAngle);
    if (!rotateOverTime) {
        transform()->SetRotation(goal);
        return true;
    }
    // The step is degrees per second times frame time: 200 over a 0.02 s frame gives at most 4
    // degrees.
    const engine::Quaternion turned = engine::Quaternion::RotateTowards(
        transform()->rotation(), goal, EyeTransitionSpeed * engine::Time::deltaTime());
    transform()->SetRotation(turned);
    return engine::Quaternion::Angle(turned, goal) < ReachedAngle;
}

bool CreepyEyeBehaviour::RotateEyeToIdlePosition() {
    const engine::Quaternion turned = engine::Quaternion::RotateTowards(
        transform()->rotation(), idleRotation, EyeTransitionSpeed * engine::Time::deltaTime());
    transform()->SetRotation(turned);
    return engine::Quaternion::Angle(turned, idleRotation) < ReachedAngle;
}

void CreepyEyeBehaviour::Update() {
    const std::optional<Target> target = DebugMode ? GetSphereToTrace() : GetFarmerToTrace();
    switch (state) {
        case CreepyEyeState::Idle:
            // This changes only the state; the turning starts with the next Update.
            if (target) state = CreepyEyeState::TransitionToFocusOnPlayer;
            break;
        case CreepyEyeState::TransitionToFocusOnPlayer:
            if (!target) {
                state = CreepyEyeState::TransitionBackToIdle;
            } else if (RotateEyeTo(*target->object, true)) {
                state = CreepyEyeState::KeepFocusOnPlayer;
                lastTracedFarmer = target->object;
            }
            break;
        case CreepyEyeState::KeepFocusOnPlayer:
            // Losing the target leads through the transition back rather than straight to Idle, so
            // the eye glides home instead of staying turned.
            if (!target) state = CreepyEyeState::TransitionBackToIdle;
            else if (target->object == lastTracedFarmer.Get()) RotateEyeTo(*target->object, false);
            else state = CreepyEyeState::TransitionToFocusOnPlayer;
            break;
        case CreepyEyeState::TransitionBackToIdle:
            if (target) state = CreepyEyeState::TransitionToFocusOnPlayer;
            else if (RotateEyeToIdlePosition()) state = CreepyEyeState::Idle;
            break;
    }
}

}  // namespace tolvan
