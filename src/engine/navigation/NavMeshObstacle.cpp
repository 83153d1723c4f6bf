/*
 * Works out an obstacle's cut in world space on each navigation step and tells NavWorld when to
 * set, move or lift it. UpdateAll walks the enabled obstacles, and Step chooses between Uncarve
 * and SetCarve from the carving flags, the shape and the time spent still. carveId_ ties an
 * obstacle to its cut: 0 means there is none, so lifting it twice does nothing.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/navigation/internal/NavQuery.h"
#include "engine/navigation/internal/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameHooks.h"

namespace tolvan::engine {

namespace {}  // namespace

NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other) : Component(other) { *this = other; }

// Copies settings, not state. With a shared carveId_, lifting the cut of one obstacle would lift
// the other's too.
NavMeshObstacle& NavMeshObstacle::operator=(const NavMeshObstacle& other) {
    shape = other.shape;
    center = other.center;
    size = other.size;
    radius = other.radius;
    height = other.height;
    carving = other.carving;
    carveOnlyStationary = other.carveOnlyStationary;
    carvingMoveThreshold = other.carvingMoveThreshold;
    carvingTimeToStationary = other.carvingTimeToStationary;
    velocity = other.velocity;
    return *this;
}

NavMeshObstacle::~NavMeshObstacle() {
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
    Uncarve();
}

void NavMeshObstacle::Awake() { FrameHooks::EnsureInstalled(); }

void NavMeshObstacle::OnEnable() {
    FrameHooks::EnsureInstalled();
    // Forgetting the anchor lets the first step after enabling count as still, so it can carve
    // without a wait.
    anchored_ = false;
    enabled_.push_back(this);
}

void NavMeshObstacle::OnDisable() {
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
    Uncarve();
}

void NavMeshObstacle::Uncarve() {
    if (carveId_ == 0) return;
    NavWorld::Get().RemoveCarve(carveId_);
    carveId_ = 0;
}

void NavMeshObstacle::UpdateAll(float deltaTime) {
    // Handles in a separate list keep the loop valid when a step changes enabled_ or destroys an
    // obstacle.
    std::vector<Handle<NavMeshObstacle>> snapshot(enabled_.begin(), enabled_.end());
    for (const Handle<NavMeshObstacle>& h : snapshot)
        if (NavMeshObstacle* obstacle = h.Get(); obstacle != nullptr && obstacle->isActiveAndEnabled())
            obstacle->Step(deltaTime);
}

void NavMeshObstacle::Step(float deltaTime) {
    if (!carving) {
        Uncarve();
        return;
    }
    const Transform& t = *transform();
    const Vector3 scale = t.lossyScale();
    CarveShape cut;
    cut.center = t.TransformPoint(center);
    if (shape == NavMeshObstacleShape::Box) {
        cut.box = true;
        cut.halfExtents =
            Vector3(std::abs(size.x * scale.x), std::abs(size.y * scale.y), std::abs(size.z * scale.z)) * 0.5f;
        const Vector3 forward = t.forward();
        // Heading about the y axis: forward (0, 0, 1) gives 0 and (1, 0, 0) gives about 1.571.
        // Pitch and roll do not enter the cut.
        cut.yaw = std::atan2(forward.x, forward.z);
    } else {
        // The cut stays round under uneven scale by taking the wider axis: radius 0.5 with scale
        // (2, 1, 3) gives 1.5.
        cut.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.z));
        cut.height = std::abs(height * scale.y);
    }
    const bool usable = InWorld(cut.center) && InWorld(cut.halfExtents) && InWorld(cut.radius) && InWorld(cut.height) &&
                        std::isfinite(cut.yaw) &&
                        (cut.box ? cut.halfExtents.x > 0.0f && cut.halfExtents.z > 0.0f : cut.radius > 0.0f);
    if (!usable) {
        // Reported when a cut is lost or on the first step; setting anchored_ below keeps the
        // message from repeating on every step.
        if (carveId_ != 0 || !anchored_)
            Debug::LogErrorFormat("NavMeshObstacle '{}': its shape is empty or not finite; nothing carved", name());
        anchored_ = true;
        Uncarve();
        return;
    }

    if (!anchored_ || Vector3::Distance(cut.center, anchor_) > carvingMoveThreshold) {
        // Newly there counts as still; a move past the threshold starts the wait again.
        stillFor_ = anchored_ ? 0.0f : carvingTimeToStationary;
        anchored_ = true;
        anchor_ = cut.center;
    } else {
        stillFor_ += deltaTime;
    }
    // With threshold 0.1 and wait 0.5, a move of 0.2 zeroes stillFor_ and lifts the cut; four
    // still steps of 0.125 s then reach 0.5 and carve again.
    if (carveOnlyStationary && stillFor_ < carvingTimeToStationary) {
        Uncarve();
        return;
    }
    NavWorld& world = NavWorld::Get();
    if (carveId_ != 0) {
        const CarveShape* carved = world.FindCarve(carveId_);
        CarveShape moved = cut;
        // Borrowing the carved centre makes the comparison exact for shape, size and yaw, while
        // the position may drift up to the threshold. This spares the mesh a rebuild for tiny
        // moves.
        if (carved != nullptr) moved.center = carved->center;
        const bool same = carved != nullptr && moved == *carved &&
                          Vector3::Distance(cut.center, carved->center) <= carvingMoveThreshold;
        if (same) return;
    } else {
        carveId_ = world.NewCarveId();
    }
    world.SetCarve(carveId_, cut);
}

}  // namespace tolvan::engine
