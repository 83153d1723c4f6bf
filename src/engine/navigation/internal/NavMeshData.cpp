/*
 * Builds one surface's mesh through a Detour tile cache and keeps it open to carving. Build checks
 * the settings, gathers geometry, makes layers tile by tile, hands them to the cache and has it
 * create the polygons. Afterwards SetCarve and RemoveCarve queue obstacle requests, and Apply runs
 * the cache until the mesh has caught up. One carve id can own several Detour obstacles, because
 * shapes that reach too many tiles are split into pieces.
 */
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
// Counts Detour obstacles, not carves, so a split shape uses up several.
constexpr int MaxObstacles = 4096;
constexpr int QueryNodes = 8192;

// The smallest number of bits that can number count items: 1 gives 0, 5 gives 3, 8 gives 3.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

}  // namespace

// The cache keeps pointers to these objects, so they must outlive it. The destructor of
// NavMeshData frees the cache in its body, before parts_ goes.
struct NavMeshData::Parts {
    PlainTileCompressor compressor;
    AreaFlagsProcess process;
    dtTileCacheAlloc allocator;
};

NavMeshData::NavMeshData() : parts_(std::make_unique<Parts>()) {}

NavMeshData::~NavMeshData() {
    // The query refers to the mesh, so it goes first. After a build that stopped early some of
    // these are null, which Detour's free functions accept.
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildSettings& settings,
                                                const std::vector<NavMeshBuildSource>& sources) {
    const NavMeshBuildSettings& s = settings;
    // The finite checks matter beside the ranges, since infinity would pass a plain lower bound. A
    // positive cell size also keeps the divisions by tile width below valid.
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
    // One voxel of space below, so the lowest surface lies inside the height range and not on its
    // edge.
    lo.y -= s.cellHeight;

    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    // Rounds up to whole tiles: a 30 m span with 64 voxels of 0.1667 (10.67 m a tile) needs 3.
    // Geometry without width still gets one tile.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));
    // The product is taken in 64 bits, as two large int counts could overflow. The limit is 4096
    // tile columns.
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
    // Until the cache accepts a layer, its buffer belongs to this function, so the exits after
    // this point must free what has not been handed over.
    auto freeLayers = [&layers](std::size_t from) {
        for (std::size_t i = from; i < layers.size(); ++i) dtFree(layers[i].data);
    };
    // Counted again from the layers, since one tile column can hold several, such as the floors of
    // a building. 100 layers need 7 bits: 128 tiles, which leaves 15 bits or 32768 polygons for
    // each.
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
    // The order counts: the query is initialised on the mesh, so the mesh must be ready. On
    // failure the destructor of data frees whatever was allocated.
    if (!data->cache_ || !data->mesh_ || !data->query_ ||
        dtStatusFailed(data->cache_->init(&cacheParams, &parts.allocator, &parts.compressor, &parts.process)) ||
        dtStatusFailed(data->mesh_->init(&meshParams)) || dtStatusFailed(data->query_->init(data->mesh_, QueryNodes))) {
        freeLayers(0);
        Debug::LogErrorFormat("NavMeshSurface '{}': Detour could not set up the mesh", s.owner);
        return nullptr;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // With this flag the cache owns the buffer once addTile succeeds. On failure at i, layers
        // from i on are freed here, and the earlier ones go with the cache.
        if (dtStatusFailed(
                data->cache_->addTile(layers[i].data, layers[i].size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            freeLayers(i);
            Debug::LogErrorFormat("NavMeshSurface '{}': Detour refused a tile layer", s.owner);
            return nullptr;
        }
    }
    // Adding layers stores them without making polygons; this step creates the navigation polygons
    // for each column.
    for (int ty = 0; ty < tilesZ; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) data->cache_->buildNavMeshTilesAt(tx, ty, data->mesh_);

    Bounds bounds;
    // Reaches to the end of the last whole tile, so it can be wider than the geometry: 3 tiles of
    // 10.67 m give 32 m for a 30 m span.
    bounds.SetMinMax(Vector3(lo.x, lo.y, lo.z), Vector3(lo.x + tilesX * tileWorld, hi.y, lo.z + tilesZ * tileWorld));
    data->bounds_ = bounds;
    return data;
}

// Runs a request against the cache. When the request buffer is full, Apply empties it and the
// request runs a second time, so it must be repeatable; other failures are returned without a
// retry. Success marks work for the next Apply.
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
    // An id that is already carved is replaced: its old pieces are queued for removal before the
    // new ones are added.
    RemoveCarve(id);
    std::vector<dtObstacleRef> refs;
    if (!QueuePieces(shape, refs)) {
        // Takes back the pieces queued before the failure, so no partial cut remains; the id is
        // left without an entry.
        for (dtObstacleRef ref : refs) Queue([&] { return cache_->removeObstacle(ref); });
        Debug::LogErrorFormat("NavMeshSurface '{}': an obstacle could not be carved (more than {} at once?)",
                              settings_.owner, MaxObstacles);
        return;
    }
    carves_[id] = std::move(refs);
}

void NavMeshData::RemoveCarve(int id) {
    auto it = carves_.find(id);
    if (it == carves_.end()) return;
    // Moved out first, because erasing the entry destroys its vector.
    const std::vector<dtObstacleRef> refs = std::move(it->second);
    carves_.erase(it);
    for (dtObstacleRef ref : refs) Queue([&] { return cache_->removeObstacle(ref); });
}

int NavMeshData::TouchedTiles(const float* lo, const float* hi) const {
    // As Detour's cache finds them: every layer of every tile column the bounds reach (the
    // cache may skip a layer whose tight bounds miss, so this never counts too few).
    const float tileWorld = static_cast<float>(settings_.tileSize) * settings_.cellSize;
    const float* origin = cache_->getParams()->orig;
    // floor and not a plain cast, which rounds towards zero: an offset of -0.5 tiles belongs to
    // column -1, not 0.
    const int x0 = static_cast<int>(std::floor((lo[0] - origin[0]) / tileWorld));
    const int x1 = static_cast<int>(std::floor((hi[0] - origin[0]) / tileWorld));
    const int z0 = static_cast<int>(std::floor((lo[2] - origin[2]) / tileWorld));
    const int z1 = static_cast<int>(std::floor((hi[2] - origin[2]) / tileWorld));
    int count = 0;
    dtCompressedTileRef tiles[32];
    for (int tz = z0; tz <= z1; ++tz)
        for (int tx = x0; tx <= x1; ++tx) count += cache_->getTilesAt(tx, tz, tiles, 32);
    return count;
}

// Grows the shape sideways by the agent radius, because the mesh describes where an agent's centre
// may go. A box of half width 1 with radius 0.5 cuts 1.5 to each side. The references queued so
// far stay in refs even on failure, so SetCarve can undo them.
bool NavMeshData::QueuePieces(const CarveShape& shape, std::vector<dtObstacleRef>& refs) {
    const float r = settings_.agentRadius;
    if (shape.box) {
        CarveShape grown = shape;
        grown.halfExtents.x += r;
        grown.halfExtents.z += r;
        return QueueBox(grown, refs, 0);
    }
    const float radius = shape.radius + r;
    // Detour places a cylinder by the centre of its base: centre y = 1 with height 2 puts the foot
    // at 0.
    const float foot[3] = {shape.center.x, shape.center.y - shape.height * 0.5f, shape.center.z};
    const float lo[3] = {foot[0] - radius, foot[1], foot[2] - radius};
    const float hi[3] = {foot[0] + radius, foot[1] + shape.height, foot[2] + radius};
    // Detour records a limited number of tiles per obstacle; tiles beyond that would stay uncut.
    if (TouchedTiles(lo, hi) <= DT_MAX_TOUCHED_TILES) {
        dtObstacleRef ref = 0;
        if (!Queue([&] { return cache_->addObstacle(foot, radius, shape.height, &ref); })) return false;
        refs.push_back(ref);
        return true;
    }
    // Too wide for one obstacle: strips along x that together cover the disc. Each strip
    // spans the chord at its edge nearest the centre, so the cut may reach a little past the
    // circle at the strip corners but never leaves a part of it walkable.
    const float tileWorld = static_cast<float>(settings_.tileSize) * settings_.cellSize;
    // Strips are at most half a tile wide: radius 12 with tiles of 10.67 m gives 24 / 5.33 = 4.5,
    // so 5 strips of width 4.8.
    const int strips = static_cast<int>(std::ceil(2.0f * radius / (tileWorld * 0.5f)));
    const float width = 2.0f * radius / static_cast<float>(strips);
    for (int i = 0; i < strips; ++i) {
        const float z0 = -radius + width * static_cast<float>(i);
        const float z1 = z0 + width;
        // In that example the middle strip spans the centre and gets half length 12. The next ones
        // start at 2.4 and get 11.76, the outer ones start at 7.2 and get 9.6.
        const float inner = (z0 <= 0.0f && z1 >= 0.0f) ? 0.0f : std::min(std::abs(z0), std::abs(z1));
        CarveShape strip;
        strip.box = true;
        strip.center = Vector3(shape.center.x, shape.center.y, shape.center.z + (z0 + z1) * 0.5f);
        strip.halfExtents = Vector3(std::sqrt(std::max(0.0f, radius * radius - inner * inner)), shape.height * 0.5f,
                                    width * 0.5f);
        // Goes straight to QueueBox, since the radius already includes the agent's; QueuePieces
        // would grow it again.
        if (!QueueBox(strip, refs, 0)) return false;
    }
    return true;
}

// Queues a box as one obstacle, or halves it and calls itself until each piece reaches few enough
// tiles. The depth and voxel limits end the splitting; a piece that meets them is queued as it is.
bool NavMeshData::QueueBox(const CarveShape& piece, std::vector<dtObstacleRef>& refs, int depth) {
    const Vector3& half = piece.halfExtents;
    // A straight box gets exact bounds and so touches fewer tiles: half sides 4 and 1 reach 4 and
    // 1, but once turned they reach 5.64 both ways.
    const bool turned = std::abs(piece.yaw) > 1e-6f;
    // Detour bounds a turned box by a square of 1.41 times its larger half side.
    const float reachX = turned ? 1.41f * std::max(half.x, half.z) : half.x;
    const float reachZ = turned ? reachX : half.z;
    const float c[3] = {piece.center.x, piece.center.y, piece.center.z};
    const float lo[3] = {c[0] - reachX, c[1] - half.y, c[2] - reachZ};
    const float hi[3] = {c[0] + reachX, c[1] + half.y, c[2] + reachZ};
    if (TouchedTiles(lo, hi) > DT_MAX_TOUCHED_TILES && depth < 16 &&
        std::max(half.x, half.z) > settings_.cellSize) {
        // Halve the longer side; the halves overlap by a voxel so the seam carves too.
        const bool alongX = half.x >= half.z;
        // Half length 8 with voxel 0.2 gives centres at -4 and 4 and half lengths of 4.1, so the
        // halves share 0.2 at the seam.
        const float quarter = (alongX ? half.x : half.z) * 0.5f;
        const float overlap = settings_.cellSize * 0.5f;
        const float cosYaw = std::cos(piece.yaw), sinYaw = std::sin(piece.yaw);
        for (float side : {-1.0f, 1.0f}) {
            CarveShape part = piece;
            // The offset is along the box's own axis and is turned by yaw below, so the halves
            // line up with a rotated box.
            const float lx = alongX ? side * quarter : 0.0f;
            const float lz = alongX ? 0.0f : side * quarter;
            // Detour's box frame: local x runs along (cos, -sin), local z along (sin, cos).
            part.center.x += cosYaw * lx + sinYaw * lz;
            part.center.z += -sinYaw * lx + cosYaw * lz;
            (alongX ? part.halfExtents.x : part.halfExtents.z) = quarter + overlap;
            if (!QueueBox(part, refs, depth + 1)) return false;
        }
        return true;
    }
    dtObstacleRef ref = 0;
    // The turned form takes centre and half extents, read as three floats from half.x on; the
    // straight form takes the minimum and maximum corners.
    const bool queued = turned ? Queue([&] { return cache_->addBoxObstacle(c, &half.x, piece.yaw, &ref); })
                               : Queue([&] { return cache_->addBoxObstacle(lo, hi, &ref); });
    if (!queued) return false;
    refs.push_back(ref);
    return true;
}

// Returns false when nothing was queued. Otherwise it updates until the cache reports the mesh up
// to date; stopping after one update could leave touched tiles in their old shape. The round limit
// keeps the loop finite.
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
