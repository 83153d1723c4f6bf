#pragma once

// NavMeshObstacle: something agents go around. With carving it cuts its shape (grown by each
// surface's agent radius) out of the mesh in the navigation step of the frame (step 9, before
// the agents move). carveOnlyStationary carves only once it has stayed within
// carvingMoveThreshold for carvingTimeToStationary seconds (an obstacle counts as still when
// it appears) and lifts the cut while it moves; otherwise the cut follows it whenever it has
// moved by more than the threshold. velocity is stored (crowd avoidance is not simulated).

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

enum class NavMeshObstacleShape : int {
    Capsule = 0,
    Box = 1,
};

class NavMeshObstacle : public Component {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Capsule;
    // In this object's space; a capsule stands upright on centre - height / 2.
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 size{1.0f, 1.0f, 1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    bool carving = false;
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;
    Vector3 velocity{0.0f, 0.0f, 0.0f};

    // Whether a cut of this obstacle is in the mesh now.
    bool isCarved() const { return carveId_ != 0; }

    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle& other);
    NavMeshObstacle& operator=(const NavMeshObstacle& other);
    ~NavMeshObstacle() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The navigation step: every enabled obstacle updates its cut.
    static void UpdateAll(float deltaTime);

private:
    void Step(float deltaTime);
    void Uncarve();

    int carveId_ = 0;
    bool anchored_ = false;
    Vector3 anchor_;
    float stillFor_ = 0.0f;
    static inline std::vector<NavMeshObstacle*> enabled_;
};

}  // namespace tolvan::engine
