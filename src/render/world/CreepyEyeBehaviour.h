#pragma once

// An eye-like decoration that turns towards the nearest farmer in front of it (never further
// than MaxRotationAngle from its rest pose) and back to rest when nobody is there. It turns
// at EyeTransitionSpeed while it changes its mind, and keeps up at once with the farmer it
// has locked on.

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {
class GameObject;
}  // namespace tolvan::engine

namespace tolvan {

enum class CreepyEyeState { Idle = 0, TransitionToFocusOnPlayer = 1, KeepFocusOnPlayer = 2, TransitionBackToIdle = 3 };

// Which local axis the eye's model looks along.
enum class ForwardZ { PositiveZ = 0, NegativeZ = 1 };

class CreepyEyeBehaviour : public engine::Component {
public:
    struct Target {
        engine::GameObject* object = nullptr;
        float distance = 0.0f;
    };

    float TracingDistance = 8.0f;
    float EyeTransitionSpeed = 200.0f;
    float MaxRotationAngle = 30.0f;
    float MaxTracingAngle = 85.0f;
    ::tolvan::ForwardZ ForwardZ = ::tolvan::ForwardZ::NegativeZ;
    float HeightOffset = 1.5f;
    // Follows the scene objects "Sphere1" and "Sphere2" instead of farmers.
    bool DebugMode = false;
    CreepyEyeState state = CreepyEyeState::Idle;
    engine::Handle<engine::GameObject> lastTracedFarmer;
    engine::Quaternion idleRotation;
    engine::Vector3 idleEyeForwardVector;

    static void RegisterType();

    void RecalculateForwardVector();
    std::optional<Target> GetFarmerToTrace() const;
    std::optional<Target> GetSphereToTrace() const;
    bool RotateEyeTo(const engine::GameObject& target, bool rotateOverTime);
    bool RotateEyeToIdlePosition();

    void Awake() override;
    void Update() override;

private:
    // The nearer of the candidates within reach and in front of the eye's rest direction.
    void ConsiderTarget(engine::GameObject* candidate, std::optional<Target>& best) const;
};

}  // namespace tolvan
