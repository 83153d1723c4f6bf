/*
 * Runs the Recast pipeline for one tile and leaves the result as serialised Detour tile cache
 * layers. Build gathers the triangles near the tile, voxelises them, filters and compacts the
 * field, removes clipped and blocked space, erodes by the agent radius and splits what is left
 * into layers. Each step works on the areas the step before it left, so the order is part of the
 * result. The triangle list is a member reused between calls, so one builder runs one Build at a
 * time.
 */
#include "engine/navigation/internal/TileLayerBuilder.h"

#include <cmath>
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/internal/SourceGeometry.h"

namespace tolvan::engine {

namespace {

// One deleter overloaded for the three Recast types, so every early return in Build frees whatever
// was allocated up to that point.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, HeightfieldDeleter>;

}  // namespace

// The three floats behind origin and top are copied, but settings, geometry and compressor are
// kept as references and must outlive the builder.
TileLayerBuilder::TileLayerBuilder(const NavMeshBuildSettings& settings, const SourceGeometry& geometry,
                                   const float* origin, const float* top, dtTileCacheCompressor& compressor)
    : settings_(settings), geometry_(geometry), compressor_(compressor) {
    for (int i = 0; i < 3; ++i) {
        origin_[i] = origin[i];
        top_[i] = top[i];
    }
}

void TileLayerBuilder::ClipToVolume(rcCompactHeightfield& compact) const {
    const Vector3 lo = settings_.clipBounds.min();
    const Vector3 hi = settings_.clipBounds.max();
    for (int z = 0; z < compact.height; ++z) {
        for (int x = 0; x < compact.width; ++x) {
            // A column is judged by its centre: with bmin 0 and cs 0.5, x = 3 lies at 3.5 * 0.5 =
            // 1.75. Height is the span's floor, counted in ch steps from bmin[1]. Values exactly
            // on the bounds stay walkable.
            const float wx = compact.bmin[0] + (static_cast<float>(x) + 0.5f) * compact.cs;
            const float wz = compact.bmin[2] + (static_cast<float>(z) + 0.5f) * compact.cs;
            const rcCompactCell& cell = compact.cells[x + z * compact.width];
            const unsigned int first = cell.index;
            const unsigned int end = first + static_cast<unsigned int>(cell.count);
            for (unsigned int i = first; i < end; ++i) {
                const float wy = compact.bmin[1] + static_cast<float>(compact.spans[i].y) * compact.ch;
                if (wx < lo.x || wx > hi.x || wz < lo.z || wz > hi.z || wy < lo.y || wy > hi.y)
                    compact.areas[i] = RC_NULL_AREA;
            }
        }
    }
}

bool TileLayerBuilder::Build(int tx, int ty, std::vector<TileLayer>& out) {
    const NavMeshBuildSettings& s = settings_;
    // Rounding goes against the agent: height and radius up, climb down. With cells 0.2 wide and
    // 0.3 high, height 2.0 becomes 7, climb 0.4 becomes 1 and radius 0.5 becomes 3.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // Erosion also eats inwards from the field's outer edge, so the border must be wider than the
    // radius or neighbouring tiles would show gaps at their seams.
    const int border = walkableRadius + 3;
    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;

    // The tile's ty runs along world Z. The vertical range is the same for every tile; padding is
    // added to X and Z only.
    float bmin[3] = {origin_[0] + static_cast<float>(tx) * tileWorld, origin_[1],
                     origin_[2] + static_cast<float>(ty) * tileWorld};
    float bmax[3] = {bmin[0] + tileWorld, top_[1], bmin[2] + tileWorld};
    const float pad = static_cast<float>(border) * s.cellSize;
    bmin[0] -= pad;
    bmin[2] -= pad;
    bmax[0] += pad;
    bmax[2] += pad;

    geometry_.TrianglesIn(bmin[0], bmin[2], bmax[0], bmax[2], triangles_);
    // A tile without geometry is a success that appends nothing.
    if (triangles_.empty()) return true;

    rcContext context(false);
    const int size = s.tileSize + 2 * border;
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, size, size, bmin, bmax, s.cellSize, s.cellHeight))
        return false;
    const float* verts = geometry_.vertices().data();
    const int* tris = geometry_.triangles().data();
    const unsigned char* areas = geometry_.areas().data();
    for (int t : triangles_) {
        const int* tri = tris + static_cast<std::size_t>(t) * 3;
        // The last argument lets spans whose tops lie within the climb height merge their areas,
        // the higher area code winning.
        if (!rcRasterizeTriangle(&context, verts + tri[0] * 3, verts + tri[1] * 3, verts + tri[2] * 3, areas[t], *solid,
                                 walkableClimb))
            return false;
    }
    // This filter comes first because it makes low obstacles walkable again; run after the ledge
    // filter, it would undo part of that filter's work.
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
    rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *compact)) return false;
    solid.reset();
    if (s.clip) ClipToVolume(*compact);
    // Before erosion, so agents keep their radius from what is not walkable too.
    for (const SourceGeometry::BlockedVolume& v : geometry_.blocked()) {
        // Compared with the padded bounds, so a volume that only touches the border still erodes
        // into the tile. The outline holds three floats per point, hence size / 3 below.
        if (v.minX > bmax[0] || v.maxX < bmin[0] || v.minZ > bmax[2] || v.maxZ < bmin[2]) continue;
        rcMarkConvexPolyArea(&context, v.outline.data(), static_cast<int>(v.outline.size() / 3), v.hmin, v.hmax,
                             RC_NULL_AREA, *compact);
    }
    if (!rcErodeWalkableArea(&context, walkableRadius, *compact)) return false;

    RecastPtr<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
    // Passing the border cuts it off again: a tileSize of 48 with border 6 is built 60 cells wide
    // and gives layers of 48.
    if (!layers || !rcBuildHeightfieldLayers(&context, *compact, border, walkableHeight, *layers)) return false;

    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        for (int k = 0; k < 3; ++k) {
            header.bmin[k] = layer.bmin[k];
            header.bmax[k] = layer.bmax[k];
        }
        // The header holds each of these cell counts in one byte, which limits them to 255.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        TileLayer built;
        // The buffer is allocated by Detour and passes to the caller through out. A failure part
        // way leaves the layers already appended there, still the caller's to release.
        if (dtStatusFailed(dtBuildTileCacheLayer(&compressor_, &header, layer.heights, layer.areas, layer.cons,
                                                 &built.data, &built.size)))
            return false;
        out.push_back(built);
    }
    return true;
}

}  // namespace tolvan::engine
