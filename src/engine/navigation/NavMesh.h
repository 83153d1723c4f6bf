#pragma once

// NavMesh: queries over every navigation surface that is built (NavMeshSurface), through
// Recast/Detour. Positions are world space; masks hold bit i for area i (AllAreas = -1).
//
// A query point must lie within QueryExtents of a surface (horizontally and vertically),
// except for SamplePosition, which searches maxDistance. Bad input (points that are not
// finite, points off every surface) gives an empty or invalid answer and a logged error.
// Several surfaces may exist (rooms); a path stays on the surface its start lies on.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshPath.h"

namespace tolvan::engine {

// The areas a source can carry. NotWalkable leaves no mesh; the others differ by mask and cost.
enum class NavMeshArea : int {
    Walkable = 0,
    NotWalkable = 1,
    Jump = 2,
    NpcsOnly = 3,
    BlockAll = 4,
    PlayersOnly = 5,
};

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    // The area bit of the polygon hit (1 << area); 0 when nothing was hit.
    int mask = 0;
    bool hit = false;
};

struct NavMeshTriangulation {
    std::vector<Vector3> vertices;
    // Index triples, wound clockwise seen from above like a mesh's up-facing triangles.
    std::vector<int> indices;
    // One area per triangle.
    std::vector<int> areas;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    // Areas above this cannot be told apart by a mask.
    static constexpr int MaxAreas = 16;
    // Half size of the box a path's or ray's end points are looked for in.
    static const Vector3 QueryExtents;

    // Complete, partial (the end lies on the start's surface but cannot be reached, or on
    // another surface) or invalid (with no corners). True when some path was found.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
    // The closest point of the mesh within maxDistance of `sourcePosition` (a sphere; the
    // search reaches 1000 m at most, however large maxDistance is).
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // Walks the mesh in a straight line (seen from above). True when the line is blocked
    // before `targetPosition`; hit.position is where, hit.normal the edge's normal.
    static bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit, int areaMask);
    static NavMeshTriangulation CalculateTriangulation();

    // Grows whenever the mesh changes (a surface built or removed, a carve applied), so caches
    // built from the mesh know when to refresh.
    static std::uint64_t meshVersion();

    // Path cost per metre of an area (1 unless set; Jump 2). Costs below 1 are refused.
    static void SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);
    // The index of a named area ("Walkable", "Not Walkable", "Jump", "NpcsOnly", "BlockAll",
    // "PlayersOnly"), or -1.
    static int GetAreaFromName(std::string_view name);
};

}  // namespace tolvan::engine
