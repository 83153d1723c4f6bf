/*
 * Answers path, nearest-point and line queries over the built navigation surfaces by putting
 * Detour calls behind world-space points and area masks. A path or ray query first checks its
 * points, builds a filter from the mask, snaps the start to a polygon with LocateOnMesh, and then
 * asks the Detour query of the surface that polygon belongs to. Results are reset before the
 * checks, so a call that fails early doesn't leave an earlier answer in them. Path and ray queries
 * share one static polygon buffer, which the next such query overwrites, so they must stay on one
 * thread and not nest.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/app/Log.h"
#include "engine/navigation/internal/NavQuery.h"
#include "engine/navigation/internal/NavWorld.h"

namespace tolvan::engine {

// The vertical half size is twice the horizontal one: an end point may be up to 2 above or below
// the mesh but only 1 beside it.
const Vector3 NavMesh::QueryExtents{1.0f, 2.0f, 1.0f};

namespace {

// Capacity of the buffer handed to Detour. A route that needs more polygons is cut short, doesn't
// end on the target's polygon, and so is reported as partial.
constexpr int MaxPathPolygons = 4096;
constexpr int MaxCorners = 2048;

const float* Extents() {
    // Built once, on the first call, because the location search takes a float array and not a
    // Vector3.
    static const float half[3] = {NavMesh::QueryExtents.x, NavMesh::QueryExtents.y, NavMesh::QueryExtents.z};
    return half;
}

// Scratch space of the queries (the engine runs them on its one thread).
std::vector<dtPolyRef>& Polygons() {
    // Kept at full size between queries, so data() has room for MaxPathPolygons entries. Only the
    // first `count` entries a query reports belong to its answer; the rest are left over from
    // earlier ones.
    static std::vector<dtPolyRef> polygons(MaxPathPolygons);
    return polygons;
}

std::string Text(const Vector3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

// The height of polygon `ref` under p, or p's own height off it.
Vector3 OnPolygon(const NavMeshData& data, dtPolyRef ref, const float* p) {
    float height = p[1];
    // The status is ignored on purpose: height starts as p's own, and a failed lookup leaves it
    // so.
    data.query().getPolyHeight(ref, p, &height);
    return Vector3(p[0], height, p[2]);
}

}  // namespace

// Works in three stages: locate both ends, find the polygon corridor between them, then pull that
// corridor straight into corners. Each failure logs and returns false with the path still cleared;
// the status is set only at the very end, once there are corners.
bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    path.ClearCorners();
    if (!InWorld(sourcePosition) || !InWorld(targetPosition)) {
        Debug::LogErrorFormat("NavMesh.CalculatePath: start {} or end {} is not a usable point", Text(sourcePosition),
                              Text(targetPosition));
        return false;
    }
    const dtQueryFilter filter = MakeFilter(areaMask);
    NavLocation from;
    if (!LocateOnMesh(sourcePosition, Extents(), filter, from)) {
        Debug::LogErrorFormat("NavMesh.CalculatePath: start {} is not on a navigation surface (area mask {})",
                              Text(sourcePosition), areaMask);
        return false;
    }
    NavLocation to;
    bool elsewhere = false;
    // Passing from.data limits this search to the start's surface, since one Detour query cannot
    // cross to another surface's mesh.
    if (!LocateOnMesh(targetPosition, Extents(), filter, to, from.data)) {
        const Bounds& b = from.data->bounds();
        NavLocation other;
        const Vector3 lo = b.min() - NavMesh::QueryExtents, hi = b.max() + NavMesh::QueryExtents;
        // Compares x and z only, with the query extents as margin: a surface spanning x 0 to 10
        // accepts targets from -1 to 11. Such a target is taken as belonging to the start's
        // surface even if no polygon lies there, so it gets a partial path and not an error.
        const bool overStart = targetPosition.x >= lo.x && targetPosition.x <= hi.x && targetPosition.z >= lo.z &&
                               targetPosition.z <= hi.z;
        if (!overStart && !LocateOnMesh(targetPosition, Extents(), filter, other)) {
            Debug::LogErrorFormat("NavMesh.CalculatePath: end {} is not on a navigation surface (area mask {})",
                                  Text(targetPosition), areaMask);
            return false;
        }
        // On another surface, or over the start's but off its polygons (inside a carved hole):
        // as far as the start's surface goes towards it, and the path is partial.
        const Vector3 near = b.ClosestPoint(targetPosition);
        // The full size serves as half size, so the box around `near` covers the whole surface
        // wherever on the bounds that point falls. With x from 0 to 10 and `near` at 10, it spans
        // 0 to 20.
        const Vector3 reach = b.size();
        const float half[3] = {reach.x, reach.y, reach.z};
        if (!LocateOnMesh(near, half, filter, to, from.data)) {
            Debug::LogErrorFormat("NavMesh.CalculatePath: nothing of the start's surface leads towards {}",
                                  Text(targetPosition));
            return false;
        }
        // Has to be remembered: `to` now names a substitute point, so Detour may report reaching
        // it although the requested target was not reached.
        elsewhere = true;
    }
    std::vector<dtPolyRef>& polygons = Polygons();
    int count = 0;
    const dtNavMeshQuery& query = from.data->query();
    const dtStatus status =
        query.findPath(from.ref, to.ref, from.point, to.point, &filter, polygons.data(), &count, MaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) {
        Debug::LogErrorFormat("NavMesh.CalculatePath: no path from {} to {}", Text(sourcePosition),
                              Text(targetPosition));
        return false;
    }
    float end[3] = {to.point[0], to.point[1], to.point[2]};
    // When the target's polygon cannot be reached, Detour returns the corridor to the polygon
    // nearest to it. The end point must then be moved onto that last polygon, because the
    // straightening step expects an end inside the corridor it is given.
    const bool reached = polygons[static_cast<std::size_t>(count - 1)] == to.ref;
    if (!reached) query.closestPointOnPoly(polygons[static_cast<std::size_t>(count - 1)], to.point, end, nullptr);

    // Holds x, y, z triples, 2048 corners in 6144 floats, and is reused by later calls to avoid
    // allocating for each path. The corners are copied out below before another query can
    // overwrite them.
    static std::vector<float> straight(MaxCorners * 3);
    int corners = 0;
    if (dtStatusFailed(query.findStraightPath(from.point, end, polygons.data(), count, straight.data(), nullptr,
                                              nullptr, &corners, MaxCorners)) ||
        corners == 0) {
        Debug::LogErrorFormat("NavMesh.CalculatePath: no corners from {} to {}", Text(sourcePosition),
                              Text(targetPosition));
        return false;
    }
    path.corners_.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        const float* c = &straight[static_cast<std::size_t>(i) * 3];
        path.corners_.emplace_back(c[0], c[1], c[2]);
    }
    // Any one of three causes is enough: a substituted target, a corridor that ends elsewhere, or
    // Detour's own partial flag.
    const bool partial = elsewhere || !reached || dtStatusDetail(status, DT_PARTIAL_RESULT);
    path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// Finding nothing in range is an ordinary answer and returns false without a log entry; only
// unusable input is logged.
bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    if (!InWorld(sourcePosition) || std::isnan(maxDistance) || maxDistance < 0.0f) {
        Debug::LogErrorFormat("NavMesh.SamplePosition: point {} or distance {} is not usable", Text(sourcePosition),
                              maxDistance);
        return false;
    }
    const dtQueryFilter filter = MakeFilter(areaMask);
    const float search = std::min(maxDistance, MaxSearchDistance);
    const float half[3] = {search, search, search};
    NavLocation found;
    if (!LocateOnMesh(sourcePosition, half, filter, found)) return false;
    // The search volume is a box, so its corners lie beyond maxDistance: with 2, a corner is about
    // 3.46 away. This check cuts the box down to the sphere that callers are promised.
    const float distance = std::sqrt(found.distanceSq);
    // The mesh's heights are rounded to voxels; a point lying on it still counts at distance 0.
    if (distance > maxDistance + 1e-4f) return false;
    hit.position = found.position();
    hit.normal = Vector3::up;
    hit.distance = distance;
    hit.mask = 1 << AreaOf(*found.data, found.ref);
    hit.hit = true;
    return true;
}

// Bad input and Detour failures return true, so a caller testing only the result treats the line
// as blocked. hit.hit stays false in those cases, which tells them from a real edge.
bool NavMesh::Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    if (!InWorld(sourcePosition) || !InWorld(targetPosition)) {
        Debug::LogErrorFormat("NavMesh.Raycast: start {} or end {} is not a usable point", Text(sourcePosition),
                              Text(targetPosition));
        return true;
    }
    // Set before the search, so that a later failure still reports the ray as stopped at its
    // start.
    hit.position = sourcePosition;
    const dtQueryFilter filter = MakeFilter(areaMask);
    NavLocation from;
    if (!LocateOnMesh(sourcePosition, Extents(), filter, from)) {
        Debug::LogErrorFormat("NavMesh.Raycast: start {} is not on a navigation surface", Text(sourcePosition));
        return true;
    }
    const float end[3] = {targetPosition.x, targetPosition.y, targetPosition.z};
    std::vector<dtPolyRef>& polygons = Polygons();
    int count = 0;
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    if (dtStatusFailed(from.data->query().raycast(from.ref, from.point, end, &filter, &t, normal, polygons.data(),
                                                  &count, MaxPathPolygons)) ||
        count == 0) {
        Debug::LogErrorFormat("NavMesh.Raycast: Detour failed from {}", Text(sourcePosition));
        return true;
    }
    const dtPolyRef last = polygons[static_cast<std::size_t>(count - 1)];
    // Detour leaves t at FLT_MAX when the ray gets to its end, and otherwise gives the fraction
    // travelled. From x 2 to x 10, a t of 0.25 stops at x 4. FLT_MAX must not enter that formula,
    // hence the choice on the next lines.
    const bool blocked = t != FLT_MAX;
    float at[3];
    for (int i = 0; i < 3; ++i) at[i] = blocked ? from.point[i] + (end[i] - from.point[i]) * t : end[i];
    // The interpolated height follows the straight line between the ends, not the ground, so it is
    // replaced by the height of the last polygon visited.
    hit.position = OnPolygon(*from.data, last, at);
    hit.normal = Vector3(normal[0], normal[1], normal[2]);
    hit.distance = Vector3::Distance(from.position(), hit.position);
    hit.mask = 1 << AreaOf(*from.data, last);
    hit.hit = blocked;
    return blocked;
}

NavMeshTriangulation NavMesh::CalculateTriangulation() {
    NavMeshTriangulation result;
    for (const auto& [id, data] : NavWorld::Get().dataMap()) {
        const dtNavMesh& mesh = data->mesh();
        for (int i = 0; i < mesh.getMaxTiles(); ++i) {
            const dtMeshTile* tile = mesh.getTile(i);
            if (tile == nullptr || tile->header == nullptr) continue;
            // Polygon indices count from the start of their own tile, so they are shifted by the
            // vertices already collected. Every vertex of the tile is copied, even if no triangle
            // uses it, to keep that shift valid.
            const int base = static_cast<int>(result.vertices.size());
            for (int v = 0; v < tile->header->vertCount; ++v) {
                const float* p = &tile->verts[v * 3];
                result.vertices.emplace_back(p[0], p[1], p[2]);
            }
            for (int p = 0; p < tile->header->polyCount; ++p) {
                const dtPoly& poly = tile->polys[p];
                if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
                // Splits a convex polygon into a fan around its first vertex: five vertices give
                // (0,1,2), (0,2,3) and (0,3,4).
                for (int k = 2; k < poly.vertCount; ++k) {
                    int a = base + poly.verts[0], b = base + poly.verts[k - 1], c = base + poly.verts[k];
                    const Vector3 n = Vector3::Cross(result.vertices[b] - result.vertices[a],
                                                     result.vertices[c] - result.vertices[a]);
                    if (n.y < 0.0f) std::swap(b, c);
                    result.indices.insert(result.indices.end(), {a, b, c});
                    // Pushed once per index triple, so areas[i] belongs to indices 3i to 3i + 2.
                    result.areas.push_back(poly.getArea());
                }
            }
        }
    }
    return result;
}

std::uint64_t NavMesh::meshVersion() { return NavWorld::Get().version(); }

void NavMesh::SetAreaCost(int area, float cost) {
    // Detour estimates the remaining cost from straight distance. A cost below 1 would make that
    // estimate too high, and the search could settle for a worse route.
    if (area < 0 || area >= MaxAreas || !std::isfinite(cost) || cost < 1.0f) {
        Debug::LogErrorFormat("NavMesh.SetAreaCost: area {} or cost {} is not usable", area, cost);
        return;
    }
    AreaCost(area) = cost;
}

float NavMesh::GetAreaCost(int area) {
    // Zero is a cost SetAreaCost refuses, so it marks an index out of range.
    if (area < 0 || area >= MaxAreas) return 0.0f;
    return AreaCost(area);
}

int NavMesh::GetAreaFromName(std::string_view name) {
    // A name's position is its area index, so the order must match NavMeshArea. Matching is exact,
    // including case.
    static constexpr std::string_view names[] = {"Walkable", "Not Walkable", "Jump",
                                                 "NpcsOnly", "BlockAll",     "PlayersOnly"};
    for (int i = 0; i < 6; ++i)
        if (names[i] == name) return i;
    // Area 1 is also accepted in its enum spelling, without the space.
    return name == "NotWalkable" ? 1 : -1;
}

}  // namespace tolvan::engine
