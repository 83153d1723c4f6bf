#pragma once

// Rasterises the source triangles of one tile (plus a border the agent radius needs) with
// Recast and cuts the result into tile cache layers.

#include <vector>

#include "engine/navigation/internal/NavMeshData.h"

struct dtTileCacheCompressor;
struct rcCompactHeightfield;

namespace tolvan::engine {

class SourceGeometry;

struct TileLayer {
    unsigned char* data = nullptr;  // dtAlloc'ed; the tile cache frees it once it owns it
    int size = 0;
};

class TileLayerBuilder {
public:
    TileLayerBuilder(const NavMeshBuildSettings& settings, const SourceGeometry& geometry, const float* origin,
                     const float* top, dtTileCacheCompressor& compressor);
    // Appends the layers of tile (tx, ty); false when Recast failed.
    bool Build(int tx, int ty, std::vector<TileLayer>& out);

private:
    // Cells outside the surface's volume become unwalkable.
    void ClipToVolume(rcCompactHeightfield& compact) const;

    const NavMeshBuildSettings& settings_;
    const SourceGeometry& geometry_;
    float origin_[3];
    float top_[3];
    dtTileCacheCompressor& compressor_;
    std::vector<int> triangles_;
};

}  // namespace tolvan::engine
