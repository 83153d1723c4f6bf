#pragma once

// The built navigation data of one surface: a Detour tile cache (compressed Recast layers, so
// carving rebuilds only the tiles it touches), the Detour mesh made from it and a query
// object over that mesh.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>

#include "engine/math/Math.h"

namespace tolvan::engine {

struct NavMeshBuildSource;

struct NavMeshBuildSettings {
    std::string owner;  // for messages
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.1666667f;
    float cellHeight = 0.0833333f;
    int tileSize = 64;
    // Only this world box is built, when set.
    bool clip = false;
    Bounds clipBounds;
};

// A cut in world space: an upright cylinder standing on `center` - height / 2 or a box
// turned by yaw (radians) about +Y. A cut wider than a few tiles is carved as several
// pieces whose union is the whole cut (a very wide cylinder as strips that cover it).
struct CarveShape {
    bool box = false;
    Vector3 center;
    Vector3 halfExtents;
    float radius = 0.0f;
    float height = 0.0f;
    float yaw = 0.0f;
    bool operator==(const CarveShape&) const = default;
};

class NavMeshData {
public:
    // nullptr (with the reason logged) when nothing walkable could be built. Unusable
    // sources are skipped with an error each.
    static std::unique_ptr<NavMeshData> Build(const NavMeshBuildSettings& settings,
                                              const std::vector<NavMeshBuildSource>& sources);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const dtNavMesh& mesh() const { return *mesh_; }
    dtNavMesh& mesh() { return *mesh_; }
    const dtNavMeshQuery& query() const { return *query_; }
    const Bounds& bounds() const { return bounds_; }
    const NavMeshBuildSettings& settings() const { return settings_; }

    // Queues a cut (replacing one with the same id) or lifts it; Apply rebuilds the tiles.
    void SetCarve(int id, const CarveShape& shape);
    void RemoveCarve(int id);
    // True when some tile was rebuilt.
    bool Apply();

private:
    NavMeshData();
    bool Queue(const std::function<dtStatus()>& request);
    // Detour's cache records at most DT_MAX_TOUCHED_TILES tiles per obstacle and silently
    // leaves the rest uncut, so a cut is queued as pieces that each stay within that.
    bool QueuePieces(const CarveShape& shape, std::vector<dtObstacleRef>& refs);
    bool QueueBox(const CarveShape& piece, std::vector<dtObstacleRef>& refs, int depth);
    int TouchedTiles(const float* lo, const float* hi) const;

    NavMeshBuildSettings settings_;
    Bounds bounds_;
    struct Parts;
    std::unique_ptr<Parts> parts_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtTileCache* cache_ = nullptr;
    std::map<int, std::vector<dtObstacleRef>> carves_;
    bool pending_ = false;
};

}  // namespace tolvan::engine
