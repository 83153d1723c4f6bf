/*
 * Splits the navigation mesh into per-area triangle lists, surface sizes and ground-plane hulls,
 * and answers point queries from them. After the scene has loaded, navMeshReady is set and the
 * data is built; random-point requests wait for that flag and rebuild the data if it was
 * invalidated. A request searches the area under its centre first, then the other areas in its
 * mask, drawing triangles in proportion to their surface. The hull queries read the hulls as last
 * built, while the static queries do not use this data.
 */
#include "world/navigation/NavMeshHelper.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/Game.h"
#include "core/IDelayedActions.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "world/navigation/ConvexHull.h"
#include "world/navigation/PlacementHelper.h"

namespace tolvan {

namespace {

using engine::Vector3;

// Limits for one SearchLayer call, counted over all the points it was asked for. Each draw either
// adds a point or counts as a rejection, so the loop limit matters only for requests of nearly
// 100000 points or more.
constexpr int kMaxLoops = 100000;
constexpr int kMaxRejections = 100;
constexpr int kSpiralTries = 250;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Area numbers are bit positions: mask 5 holds areas 0 and 2.
bool InMask(int mask, int area) { return (mask & (1 << area)) != 0; }

}  // namespace

NavMeshHelper::NavMeshHelper() {
    // The handler holds only a weak reference to alive_, which expires with the helper, so a late
    // call does not touch a destroyed object.
    std::weak_ptr<bool> alive = alive_;
    Game::IsSceneLoaded().AddHandler(Flag::Handler([this, alive] {
        if (alive.lock()) OnSceneLoaded();
    }));
}

NavMeshHelper::~NavMeshHelper() = default;

void NavMeshHelper::OnSceneLoaded() {
    std::weak_ptr<bool> alive = alive_;
    auto ready = [this, alive] {
        // The helper may have been destroyed between scheduling and running, so this is checked
        // again here.
        if (!alive.lock()) return;
        navMeshReady.Set();
        RegenerateTriangulationData();
    };
    IDelayedActions::AfterFramesOrNow("NavMeshHelper.OnSceneLoaded", std::move(ready), 1, true);
}

// Only the triangulation is dropped, and its absence is what triggers the rebuild. ConvexHulls
// stays, so hull queries go on answering from the old ground until then.
void NavMeshHelper::InvalidateCalculatedNavMesh() { CurrentTriangulations.reset(); }

// Rebuilds all layers from one engine triangulation, replacing what was there. With an empty mesh
// it logs an error and still leaves every layer present but without triangles, which SearchLayer
// skips.
void NavMeshHelper::RegenerateTriangulationData() {
    const auto start = std::chrono::steady_clock::now();
    CurrentTriangulations.emplace();
    // The per-layer step appends its surface sizes, so old entries must go first or they would no
    // longer match the triangle numbers.
    triangleAreas = {};
    ConvexHulls.emplace();
    const engine::NavMeshTriangulation all = engine::NavMesh::CalculateTriangulation();
    if (all.vertices.empty())
        engine::Debug::LogError("RegenerateTriangulationData: Can't do. Nav Mesh not loaded yet!");
    for (int layer = 0; layer < NAVMESH_LAYERS_AMOUNT; ++layer) RegenerateTriangulationDataForNavMeshLayer(layer, all);
    engine::Debug::LogFormat("Regenerated NavMesh triangulation data. Took {} secs.", SecondsSince(start));
}

void NavMeshHelper::RegenerateTriangulationDataForNavMeshLayer(int layerIndex,
                                                               const engine::NavMeshTriangulation& all) {
    engine::NavMeshTriangulation& own = (*CurrentTriangulations)[layerIndex];
    std::vector<float>& areas = triangleAreas[layerIndex];
    // Each layer keeps the full vertex list, so the engine's indices stay valid without
    // renumbering.
    own.vertices = all.vertices;
    std::vector<Point> hullInput;
    // Three indices make a triangle, so triangle 2 uses indices 6 to 8. Taking the smaller count
    // keeps both arrays in range if their lengths disagree.
    const std::size_t triangles = std::min(all.areas.size(), all.indices.size() / 3);
    for (std::size_t t = 0; t < triangles; ++t) {
        if (all.areas[t] != layerIndex) continue;
        const int* corner = &all.indices[t * 3];
        if (std::any_of(corner, corner + 3,
                        [&](int i) { return i < 0 || static_cast<std::size_t>(i) >= all.vertices.size(); }))
            continue;
        // Indices, areas and surface sizes are appended together for each accepted triangle.
        // SearchLayer relies on entry t of the surface list belonging to indices t * 3 to t * 3 +
        // 2.
        own.indices.insert(own.indices.end(), corner, corner + 3);
        own.areas.push_back(layerIndex);
        const Vector3& a = all.vertices[corner[0]];
        const Vector3 ab = all.vertices[corner[1]] - a;
        const Vector3 ac = all.vertices[corner[2]] - a;
        // Half the length of the cross product is the triangle's surface: perpendicular sides of 3
        // and 4 give 12, so 6.
        areas.push_back(0.5f * Vector3(glm::cross(glm::vec3(ab), glm::vec3(ac))).magnitude());
        // Hulls are flat: x and z are kept and the height is dropped.
        for (int k = 0; k < 3; ++k) hullInput.emplace_back(all.vertices[corner[k]].x, all.vertices[corner[k]].z);
    }
    (*ConvexHulls)[layerIndex] = ConvexHull::MakeHull(hullInput);
}

// Asks for one point and turns the list into a found flag and a point. A failed search reports
// false with the zero vector, so callers must test the flag first.
void NavMeshHelper::FindRandomPointOnNavMesh(PointFunc pointFunc, const Vector3& areaCenter, float minDistance,
                                             float maxDistance, int navMeshAreaMask,
                                             std::optional<Vector3> toBeReachableFrom, PointPredicate customPredicate) {
    FindRandomPointsOnNavMesh(
        [pointFunc = std::move(pointFunc)](const std::vector<Vector3>& points) {
            if (points.empty()) {
                engine::Debug::LogWarning("No point on NavMesh found.");
                if (pointFunc) pointFunc(false, Vector3::zero);
                return;
            }
            if (pointFunc) pointFunc(true, points.front());
        },
        1, areaCenter, minDistance, maxDistance, navMeshAreaMask, toBeReachableFrom, std::move(customPredicate));
}

void NavMeshHelper::FindRandomPointsOnNavMesh(PointsFunc pointsFunc, int amountOfPoints, const Vector3& areaCenter,
                                              float minDistance, float maxDistance, int navMeshAreaMask,
                                              std::optional<Vector3> toBeReachableFrom,
                                              PointPredicate customPredicate) {
    std::weak_ptr<bool> alive = alive_;
    navMeshReady.AddHandler(
        Flag::Handler([=, this, pointsFunc = std::move(pointsFunc), customPredicate = std::move(customPredicate)] {
            if (!alive.lock()) return;
            // Covers a request after InvalidateCalculatedNavMesh as well as one that runs before
            // the first build.
            if (!CurrentTriangulations) RegenerateTriangulationData();
            const std::vector<Vector3> points = FindRandomPoints(amountOfPoints, areaCenter, minDistance, maxDistance,
                                                                 navMeshAreaMask, toBeReachableFrom, customPredicate);
            if (pointsFunc) pointsFunc(points);
        }));
}

// May return fewer points than asked for, even none, when the permitted areas run out.
std::vector<Vector3> NavMeshHelper::FindRandomPoints(int points, const Vector3& areaCenter, float minDistance,
                                                     float maxDistance, int navMeshAreaMask,
                                                     const std::optional<Vector3>& toBeReachableFrom,
                                                     const PointPredicate& customPredicate) const {
    int startLayer = -1;
    engine::NavMeshHit hit;
    // The centre must have permitted ground within 1 unit to give a starting layer. Without one,
    // the layers of the mask are searched in numeric order.
    if (engine::NavMesh::SamplePosition(areaCenter, hit, 1.0f, navMeshAreaMask)) {
        for (int layer = 0; layer < NAVMESH_LAYERS_AMOUNT && startLayer < 0; ++layer)
            if (InMask(hit.mask, layer)) startLayer = layer;
    }
    std::vector<Vector3> found;
    if (startLayer >= 0) {
        found = SearchLayer(points, startLayer, areaCenter, minDistance, maxDistance, navMeshAreaMask,
                            toBeReachableFrom, customPredicate);
        if (static_cast<int>(found.size()) >= points) return found;
    }
    // The fall-back areas honour the mask too: an animal kept off the jump area must not be
    // sent there just because its own ground had no room.
    for (int layer = 0; layer < NAVMESH_LAYERS_AMOUNT; ++layer) {
        if (layer == startLayer || !InMask(navMeshAreaMask, layer)) continue;
        // Each fall-back layer is asked for the full number, not the remainder, hence the trim
        // below: with 5 wanted, 3 found and 5 more, 8 are cut to 5.
        const std::vector<Vector3> more = SearchLayer(points, layer, areaCenter, minDistance, maxDistance,
                                                      navMeshAreaMask, toBeReachableFrom, customPredicate);
        found.insert(found.end(), more.begin(), more.end());
        if (static_cast<int>(found.size()) >= points) {
            found.resize(points);
            return found;
        }
    }
    return found;
}

// Collects the triangles of one layer that reach into the ring, then draws random points on them
// until enough are accepted or a limit is hit. It returns what it has by then.
std::vector<Vector3> NavMeshHelper::SearchLayer(int points, int layerToCheck, const Vector3& areaCenter,
                                                float minDistance, float maxDistance, int navMeshAreaMask,
                                                const std::optional<Vector3>& toBeReachableFrom,
                                                const PointPredicate& customPredicate) const {
    const auto start = std::chrono::steady_clock::now();
    if (!CurrentTriangulations || (*CurrentTriangulations)[layerToCheck].indices.empty()) {
        engine::Debug::LogFormat("No NavMesh with layer {}. Skipping...", layerToCheck);
        return {};
    }
    const engine::NavMeshTriangulation& mesh = (*CurrentTriangulations)[layerToCheck];
    const std::vector<float>& surface = triangleAreas[layerToCheck];
    const float min2 = minDistance * minDistance;
    const float max2 = maxDistance * maxDistance;

    std::vector<std::size_t> candidates;
    float total = 0.0f;
    std::size_t nearestTriangle = 0;
    float nearest2 = engine::Mathf::Infinity;
    const std::size_t triangles = mesh.indices.size() / 3;
    for (std::size_t t = 0; t < triangles; ++t) {
        for (int k = 0; k < 3; ++k) {
            // Squared distances spare a square root per corner, so the ring's limits are squared
            // too.
            const float d2 = Vector3(mesh.vertices[mesh.indices[t * 3 + k]] - areaCenter).sqrMagnitude();
            if (d2 < nearest2) {
                nearest2 = d2;
                nearestTriangle = t;
            }
            // One corner strictly inside the ring is enough. Leaving the corner loop then keeps a
            // triangle from being listed twice and drawn too often. It can also cut short the
            // nearest search, but that result is used only when no triangle qualified and every
            // corner was visited.
            if (min2 < d2 && d2 < max2) {
                candidates.push_back(t);
                total += surface[t];
                break;
            }
        }
    }
    if (candidates.empty()) {
        engine::Debug::LogWarningFormat(
            "_FindRandomPointOnNavMesh(): Found no nav mesh triangle on layer {} (mask: {}) in the given vicinity "
            "(min: {} max: {}) of (center: ({}, {}, {}))! Using closest triangle.{}",
            layerToCheck, navMeshAreaMask, minDistance, maxDistance, areaCenter.x, areaCenter.y, areaCenter.z,
            nearestTriangle);
        candidates.push_back(nearestTriangle);
        total = surface[nearestTriangle];
    }
    // Comes after the candidate search, so a request for no points can still log the warning
    // above.
    if (points <= 0) return {};

    std::vector<Vector3> found;
    int loops = 0;
    int rejections = 0;
    while (static_cast<int>(found.size()) < points) {
        if (loops > kMaxLoops || rejections > kMaxRejections) {
            const char* cause = loops > kMaxLoops ? "FindRandomPointOnNavMesh(): Max loops reached! Found "
                                                  : "FindRandomPointOnNavMesh(): Max retries reached! Found ";
            engine::Debug::LogErrorFormat("{}{} of {} points. Time spent: {}secs", cause, found.size(), points,
                                          SecondsSince(start));
            return found;
        }
        ++loops;
        // A zero total (only flat triangles in reach) still picks the last candidate below.
        float r = engine::Random::Range(0.0f, total);
        std::size_t chosen = candidates.back();
        bool picked = false;
        for (std::size_t c : candidates) {
            // Walks the surfaces until the random value is used up, so larger triangles are chosen
            // more often. With surfaces 1 and 3 and a draw of 2.5, the first leaves 1.5 and the
            // second brings it below zero, so the second is chosen.
            r -= surface[c];
            if (r <= 0.0f) {
                chosen = c;
                picked = true;
                break;
            }
        }
        if (!picked)
            engine::Debug::LogWarning("Finding a random area seems to have failed. Falling back to last element.");

        const Vector3& a = mesh.vertices[mesh.indices[chosen * 3]];
        const Vector3& b = mesh.vertices[mesh.indices[chosen * 3 + 1]];
        const Vector3& c = mesh.vertices[mesh.indices[chosen * 3 + 2]];
        float u = engine::Random::Value();
        float v = engine::Random::Value();
        // u and v span a parallelogram, of which the triangle is half. Folding the other half back
        // keeps the spread even: 0.8 and 0.7 become 0.2 and 0.3.
        if (u + v > 1.0f) {
            u = 1.0f - u;
            v = 1.0f - v;
        }
        Vector3 p = a + (b - a) * u + (c - a) * v;
        const Vector3 offset(p - areaCenter);
        const float distance = offset.magnitude();
        // A triangle may extend beyond the ring, so the point is moved along its line from the
        // centre to the nearer limit. With a minimum of 2, a point 0.5 away ends up 2 away. The
        // distance includes height.
        if (distance > maxDistance) p = areaCenter + offset.normalized() * maxDistance;
        else if (distance < minDistance) p = areaCenter + offset.normalized() * minDistance;

        bool accepted = true;
        // The path is tested after the move onto the ring, so it applies to the point actually
        // returned. A partial path is a rejection.
        if (toBeReachableFrom) {
            engine::NavMeshPath path;
            accepted = engine::NavMesh::CalculatePath(*toBeReachableFrom, p, navMeshAreaMask, path) &&
                       path.status() == engine::NavMeshPathStatus::PathComplete;
        }
        if (customPredicate && !customPredicate(p)) accepted = false;
        if (accepted) found.push_back(p);
        else ++rejections;
    }
    return found;
}

bool NavMeshHelper::IsPointInConvexHull(const Point& point2D, int navMeshLayerIndex) const {
    // Before the first build, or for a layer number outside 0 to 4, no point counts as inside.
    if (!ConvexHulls || navMeshLayerIndex < 0 || navMeshLayerIndex >= NAVMESH_LAYERS_AMOUNT) return false;
    return ConvexHull::IsInConvexPolygon(point2D, (*ConvexHulls)[navMeshLayerIndex]);
}

// Projects a ground-plane point onto the layer's hull. True means only that hull data exists for a
// valid layer; an empty hull gives the input point back.
bool NavMeshHelper::TryFindClosestPointToNavMeshFromExterior(const Point& extPoint2D, int navMeshLayerIndex,
                                                             Vector3& result) const {
    result = Vector3::zero;
    if (!ConvexHulls || navMeshLayerIndex < 0 || navMeshLayerIndex >= NAVMESH_LAYERS_AMOUNT) return false;
    result = ConvexHull::FindClosestPointFromExterior(extPoint2D, (*ConvexHulls)[navMeshLayerIndex]).ToVector3();
    return true;
}

bool NavMeshHelper::TryFindClosestReachablePointFrom(const Vector3& center, float minDistance, int areaMask,
                                                     Vector3& closestPoint) {
    // Takes the first acceptable cell, so the order of the spiral decides which one counts as
    // closest.
    for (int i = 0; i < kSpiralTries; ++i) {
        const engine::Vector2Int cell = PlacementHelper::Spiral(i);
        const Vector3 candidate = center + Vector3(PlacementHelper::TileSize * static_cast<float>(cell.x), 0.0f,
                                                   PlacementHelper::TileSize * static_cast<float>(cell.y));
        if (Vector3(candidate - center).sqrMagnitude() < minDistance * minDistance) continue;
        engine::NavMeshHit hit;
        // The small radius accepts only cells practically on the surface. The cell's own position
        // is returned, at the centre's height, not the sampled one.
        if (engine::NavMesh::SamplePosition(candidate, hit, 0.1f, areaMask)) {
            closestPoint = candidate;
            return true;
        }
    }
    engine::Debug::LogError("NavMeshHelper: FindClosestReachablePointFrom(): Reached max tries!");
    closestPoint = Vector3::zero;
    return false;
}

// On failure the result keeps its previous value, unlike the two searches above, which set it to
// zero.
bool NavMeshHelper::SampleNearestPoint(const Vector3& point, float maxDistance, Vector3& result) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(point, hit, maxDistance, engine::NavMesh::AllAreas)) return false;
    result = hit.position;
    return true;
}

bool NavMeshHelper::DestinationReached(const engine::NavMeshAgent& nmAgent) {
    // While a path is pending the remaining distance says nothing about the new destination, so
    // that is checked first.
    if (nmAgent.pathPending() || nmAgent.remainingDistance() > nmAgent.stoppingDistance) return false;
    // Being within stopping distance is not enough while the agent still has a path: it must also
    // have practically come to rest.
    return !nmAgent.hasPath() || nmAgent.velocity().sqrMagnitude() <= engine::Mathf::FloatEpsilon;
}

bool NavMeshHelper::GetPath(engine::NavMeshPath& path, const Vector3& fromPos, const Vector3& toPos, int passableMask) {
    path.ClearCorners();
    return engine::NavMesh::CalculatePath(fromPos, toPos, passableMask, path);
}

// Invalid paths and those with fewer than two corners measure 0. MoveAgentTo's routine then falls
// back on its minimum times.
float NavMeshHelper::GetPathLength(const engine::NavMeshPath& path) {
    if (path.status() == engine::NavMeshPathStatus::PathInvalid || path.corners().size() < 2) return 0.0f;
    return path.Length();
}

bool NavMeshHelper::IsTargetReachable(const Vector3& origin, const Vector3& destination, int areaMask) {
    // The path object is shared by all calls and overwritten each time, which avoids a new one per
    // query but ties this to one thread.
    return engine::NavMesh::CalculatePath(origin, destination, areaMask, tempNavMeshPath) &&
           tempNavMeshPath.status() != engine::NavMeshPathStatus::PathPartial;
}

}  // namespace tolvan
