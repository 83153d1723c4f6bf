#pragma once

// NavMeshAgent: moves its object along paths on the navigation mesh in the navigation step
// of the frame (step 9, after carving is applied).
//
// SetDestination only records the request: pathPending holds until the next agent step,
// which computes the path from nextPosition and starts following its corners. The agent
// accelerates towards speed (acceleration m/s²), brakes before the end with autoBraking,
// stops within stoppingDistance of it, and drops the path at its last corner. Its position
// (nextPosition) stays on the mesh; with updatePosition the transform follows it, raised by
// baseOffset; with updateRotation it turns towards its motion at angularSpeed degrees/s.
// With autoRepath a path is recomputed when the mesh changes. Avoidance type and priority
// are stored only.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

enum class ObstacleAvoidanceType : int {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool autoRepath = true;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = -1;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority = 50;

    // False (with an error) for a point that is not finite or an agent off the mesh.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    void ResetPath();
    // Follows this path (a complete or partial one) from the next step on.
    bool SetPath(const NavMeshPath& path);
    const NavMeshPath& path() const { return path_; }
    NavMeshPathStatus pathStatus() const { return path_.status(); }
    bool pathPending() const { return pathPending_; }
    bool hasPath() const;
    // Along the remaining corners; infinity while a path is pending, 0 without a path.
    float remainingDistance() const;
    // The corner the agent is heading for (its position without a path).
    Vector3 steeringTarget() const;

    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& value);
    const Vector3& nextPosition() const { return nextPosition_; }
    // Moves the simulated position (kept on the mesh) without touching the path.
    void SetNextPosition(const Vector3& value);
    // Places the agent at the nearest mesh point near `position`, dropping its path.
    bool Warp(const Vector3& position);
    bool isOnNavMesh() const { return onNavMesh_; }
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool value);

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);
    NavMeshAgent& operator=(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The agent step: every enabled agent plans pending paths and moves.
    static void UpdateAll(float deltaTime);

private:
    void Step(float deltaTime);
    bool Place(const Vector3& position);
    void PlanPath();
    void Move(float deltaTime);
    void WriteTransform(float deltaTime);

    Vector3 destination_;
    NavMeshPath path_;
    std::size_t corner_ = 0;  // the corner being walked to
    bool pathPending_ = false;
    bool onNavMesh_ = false;
    bool isStopped_ = false;
    Vector3 velocity_;
    float currentSpeed_ = 0.0f;
    Vector3 nextPosition_;
    Vector3 written_;  // where the transform was last put (to notice outside moves)
    std::uint64_t pathVersion_ = 0;
    std::uint64_t placeVersion_ = 0;
    static inline std::vector<NavMeshAgent*> enabled_;
};

}  // namespace tolvan::engine
