#pragma once

// Queries on the scene's navigation mesh that the engine does not offer: per-area
// triangles and hulls, random points in a ring weighted by triangle area, the nearest
// navigable spot, and agent moves that report arrival, being stuck or a time-out.
// Created when the scene view spawns; main thread only.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Flag.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "world/navigation/NavMeshAgentMoveToController.h"
#include "world/navigation/Point.h"

namespace tolvan {

class NavMeshHelper {
public:
    static constexpr int NAVMESH_LAYERS_AMOUNT = 5;
    using PointPredicate = std::function<bool(const engine::Vector3&)>;
    using PointFunc = std::function<void(bool found, const engine::Vector3& point)>;
    using PointsFunc = std::function<void(const std::vector<engine::Vector3>& points)>;
    using MoveCallback = std::function<void(NavMeshAgentMoveToController&)>;
    template <class T>
    using PerLayer = std::array<T, NAVMESH_LAYERS_AMOUNT>;

    NavMeshHelper();
    ~NavMeshHelper();
    NavMeshHelper(const NavMeshHelper&) = delete;
    NavMeshHelper& operator=(const NavMeshHelper&) = delete;

    std::optional<PerLayer<engine::NavMeshTriangulation>> CurrentTriangulations;
    PerLayer<std::vector<float>> triangleAreas;
    // Set once per scene, a frame after the scene has loaded, when the mesh can be queried.
    Flag navMeshReady;
    std::optional<PerLayer<std::vector<Point>>> ConvexHulls;

    // Building placement changed the ground: the next random-point request recomputes.
    void InvalidateCalculatedNavMesh();
    void RegenerateTriangulationData();

    void FindRandomPointOnNavMesh(PointFunc pointFunc, const engine::Vector3& areaCenter, float minDistance,
                                  float maxDistance, int navMeshAreaMask,
                                  std::optional<engine::Vector3> toBeReachableFrom = std::nullopt,
                                  PointPredicate customPredicate = {});
    // Runs within the call once the mesh is ready, otherwise as soon as it is.
    void FindRandomPointsOnNavMesh(PointsFunc pointsFunc, int amountOfPoints, const engine::Vector3& areaCenter,
                                   float minDistance, float maxDistance, int navMeshAreaMask,
                                   std::optional<engine::Vector3> toBeReachableFrom = std::nullopt,
                                   PointPredicate customPredicate = {});
    // The search itself, on the triangulation as it stands.
    std::vector<engine::Vector3> FindRandomPoints(int points, const engine::Vector3& areaCenter, float minDistance,
                                                  float maxDistance, int navMeshAreaMask,
                                                  const std::optional<engine::Vector3>& toBeReachableFrom,
                                                  const PointPredicate& customPredicate) const;

    bool IsPointInConvexHull(const Point& point2D, int navMeshLayerIndex) const;
    bool TryFindClosestPointToNavMeshFromExterior(const Point& extPoint2D, int navMeshLayerIndex,
                                                  engine::Vector3& result) const;
    // Walks the placement grid's spiral (about 5.6 units around the centre).
    static bool TryFindClosestReachablePointFrom(const engine::Vector3& center, float minDistance, int areaMask,
                                                 engine::Vector3& closestPoint);

    // The point of the navigation surface nearest to `point` within `maxDistance`, over all
    // areas; false when there is none.
    static bool SampleNearestPoint(const engine::Vector3& point, float maxDistance, engine::Vector3& result);
    static bool DestinationReached(const engine::NavMeshAgent& nmAgent);
    static bool GetPath(engine::NavMeshPath& path, const engine::Vector3& fromPos, const engine::Vector3& toPos,
                        int passableMask);
    static float GetPathLength(const engine::NavMeshPath& path);
    static bool IsTargetReachable(const engine::Vector3& origin, const engine::Vector3& destination, int areaMask);
    static std::shared_ptr<NavMeshAgentMoveToController> MoveAgentTo(
        engine::NavMeshAgent& navMeshAgent, const engine::Vector3& targetPosition, bool applyTargetRotation,
        const engine::Quaternion& targetRotation, engine::Component& coroutineHost, MoveCallback onReached,
        MoveCallback onStuck, MoveCallback onTimeOut);

private:
    void OnSceneLoaded();
    void RegenerateTriangulationDataForNavMeshLayer(int layerIndex, const engine::NavMeshTriangulation& all);
    std::vector<engine::Vector3> SearchLayer(int points, int layerToCheck, const engine::Vector3& areaCenter,
                                             float minDistance, float maxDistance, int navMeshAreaMask,
                                             const std::optional<engine::Vector3>& toBeReachableFrom,
                                             const PointPredicate& customPredicate) const;

    // Guards the frame-delayed readiness action against a helper dropped on a scene change.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    static inline engine::NavMeshPath tempNavMeshPath;
};

}  // namespace tolvan
