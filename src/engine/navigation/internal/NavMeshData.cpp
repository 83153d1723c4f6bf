#include "engine/navigation/internal/NavMeshData.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>

#include "engine/app/Log.h"
#include "engine/navigation/internal/SourceGeometry.h"
#include "engine/navigation/internal/TileCacheParts.h"
#include "engine/navigation/internal/TileLayerBuilder.h"

namespace tolvan::engine {

namespace {

// Detour's 32-bit references split 22 bits between tiles and polygons (the rest is salt).
constexpr int ReferenceBits = 22;
// At least 10 bits stay for the polygons of a tile.
constexpr int MaxTileBits = 12;
constexpr int MaxObstacles = 4096;
constexpr int QueryNodes = 8192;

int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

}  // namespace

struct NavMeshData::Parts {
    PlainTileCompressor compressor;
    AreaFlagsProcess process;
    dtTileCacheAlloc allocator;
};

NavMeshData::NavMeshData() : parts_(std::make_unique<Parts>()) {}

NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildSettings& settings,
                                                const std::vector<NavMeshBuildSource>& sources) {
    const NavMeshBuildSettings& s = settings;
    const bool sane = std::isfinite(s.agentRadius) && s.agentRadius >= 0.0f && std::isfinite(s.agentHeight) &&
                      s.agentHeight > 0.0f && std::isfinite(s.agentClimb) && s.agentClimb >= 0.0f &&
                      std::isfinite(s.cellSize) && s.cellSize > 0.0f && std::isfinite(s.cellHeight) &&
                      s.cellHeight > 0.0f && s.tileSize >= 16 && s.tileSize <= 240;
    if (!sane) {
        Debug::LogErrorFormat(
            "NavMeshSurface '{}': agent or voxel settings out of range (radius {}, height {}, "
            "climb {}, voxel {}, tile {}); nothing built",
            s.owner, s.agentRadius, s.agentHeight, s.agentClimb, s.cellSize, s.tileSize);
        return nullptr;
    }
    SourceGeometry geometry;
    geometry.Add(sources, s.agentSlope, s.agentClimb, s.owner);
    if (geometry.empty()) {
        Debug::LogWarningFormat("NavMeshSurface '{}': no usable sources; nothing built", s.owner);
        return nullptr;
    }
    Vector3 lo = geometry.min();
    Vector3 hi = geometry.max();
    if (s.clip) {
        lo = Vector3::Max(lo, s.clipBounds.min());
        hi = Vector3::Min(hi, s.clipBounds.max());
        if (lo.x >= hi.x || lo.z >= hi.z) {
            Debug::LogWarningFormat("NavMeshSurface '{}': no source inside its volume; nothing built", s.owner);
            return nullptr;
        }
    }
    // Room above the highest surface for an agent to stand on it.
    hi.y += s.agentHeight;
    lo.y -= s.cellHeight;

    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    const int tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));
    if (static_cast<long long>(tilesX) * tilesZ > (1LL << MaxTileBits)) {
        Debug::LogErrorFormat("NavMeshSurface '{}': {} x {} tiles are too many; raise the voxel or tile size", s.owner,
                              tilesX, tilesZ);
        return nullptr;
    }

    std::unique_ptr<NavMeshData> data(new NavMeshData());
    data->settings_ = settings;
    const float origin[3] = {lo.x, lo.y, lo.z};
    const float top[3] = {hi.x, hi.y, hi.z};
    TileLayerBuilder builder(settings, geometry, origin, top, data->parts_->compressor);
    std::vector<TileLayer> layers;
    bool failed = false;
    for (int ty = 0; ty < tilesZ && !failed; ++ty)
        for (int tx = 0; tx < tilesX && !failed; ++tx) failed = !builder.Build(tx, ty, layers);
    auto freeLayers = [&layers](std::size_t from) {
        for (std::size_t i = from; i < layers.size(); ++i) dtFree(layers[i].data);
    };
    const int tileBits = BitsFor(static_cast<int>(std::max<std::size_t>(layers.size(), 1)));
    if (failed || layers.empty() || tileBits > MaxTileBits) {
        freeLayers(0);
        if (failed) Debug::LogErrorFormat("NavMeshSurface '{}': Recast could not build a tile", s.owner);
        else if (layers.empty()) Debug::LogWarningFormat("NavMeshSurface '{}': nothing walkable", s.owner);
        else Debug::LogErrorFormat("NavMeshSurface '{}': {} layers are too many", s.owner, layers.size());
        return nullptr;
    }

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, origin);
    cacheParams.cs = s.cellSize;
    cacheParams.ch = s.cellHeight;
    cacheParams.width = s.tileSize;
    cacheParams.height = s.tileSize;
    cacheParams.walkableHeight = s.agentHeight;
    cacheParams.walkableRadius = s.agentRadius;
    cacheParams.walkableClimb = s.agentClimb;
    cacheParams.maxSimplificationError = 1.3f;
    cacheParams.maxTiles = 1 << tileBits;
    cacheParams.maxObstacles = MaxObstacles;

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, origin);
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (ReferenceBits - tileBits);

    data->cache_ = dtAllocTileCache();
    data->mesh_ = dtAllocNavMesh();
    data->query_ = dtAllocNavMeshQuery();
    Parts& parts = *data->parts_;
    if (!data->cache_ || !data->mesh_ || !data->query_ ||
        dtStatusFailed(data->cache_->init(&cacheParams, &parts.allocator, &parts.compressor, &parts.process)) ||
        dtStatusFailed(data->mesh_->init(&meshParams)) || dtStatusFailed(data->query_->init(data->mesh_, QueryNodes))) {
        freeLayers(0);
        Debug::LogErrorFormat("NavMeshSurface '{}': Detour could not set up the mesh", s.owner);
        return nullptr;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (dtStatusFailed(
                data->cache_->addTile(layers[i].data, layers[i].size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            freeLayers(i);
            Debug::LogErrorFormat("NavMeshSurface '{}': Detour refused a tile layer", s.owner);
            return nullptr;
        }
    }
    for (int ty = 0; ty < tilesZ; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) data->cache_->buildNavMeshTilesAt(tx, ty, data->mesh_);

    Bounds bounds;
    bounds.SetMinMax(Vector3(lo.x, lo.y, lo.z), Vector3(lo.x + tilesX * tileWorld, hi.y, lo.z + tilesZ * tileWorld));
    data->bounds_ = bounds;
    return data;
}

bool NavMeshData::Queue(const std::function<dtStatus()>& request) {
    dtStatus status = request();
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        // The cache takes a bounded number of requests between updates.
        Apply();
        status = request();
    }
    if (dtStatusFailed(status)) return false;
    pending_ = true;
    return true;
}

void NavMeshData::SetCarve(int id, const CarveShape& shape) {
    RemoveCarve(id);
    const float r = settings_.agentRadius;
    dtObstacleRef ref = 0;
    bool queued;
    if (shape.box) {
        const float center[3] = {shape.center.x, shape.center.y, shape.center.z};
        const float half[3] = {shape.halfExtents.x + r, shape.halfExtents.y, shape.halfExtents.z + r};
        queued = Queue([&] { return cache_->addBoxObstacle(center, half, shape.yaw, &ref); });
    } else {
        const float foot[3] = {shape.center.x, shape.center.y - shape.height * 0.5f, shape.center.z};
        queued = Queue([&] { return cache_->addObstacle(foot, shape.radius + r, shape.height, &ref); });
    }
    if (!queued) {
        Debug::LogErrorFormat("NavMeshSurface '{}': an obstacle could not be carved (more than {} at once?)",
                              settings_.owner, MaxObstacles);
        return;
    }
    carves_[id] = ref;
}

void NavMeshData::RemoveCarve(int id) {
    auto it = carves_.find(id);
    if (it == carves_.end()) return;
    const dtObstacleRef ref = it->second;
    carves_.erase(it);
    Queue([&] { return cache_->removeObstacle(ref); });
}

bool NavMeshData::Apply() {
    if (!pending_) return false;
    pending_ = false;
    bool upToDate = false;
    // Each update takes the queued requests and rebuilds a bounded number of tiles.
    for (int round = 0; round < 100000 && !upToDate; ++round)
        if (dtStatusFailed(cache_->update(0.0f, mesh_, &upToDate))) break;
    return true;
}

}  // namespace tolvan::engine
