/*
 * Turns area masks and points into Detour searches and picks the closest answer among the
 * surfaces. MakeFilter copies the shared cost table that AreaCost exposes, and LocateOnMesh runs a
 * filter over each surface's query object. The data and ref of a hit belong together: AreaOf needs
 * both, because a ref has meaning only within its own mesh.
 */
#include "engine/navigation/internal/NavQuery.h"

#include <array>
#include <cmath>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/NavMeshData.h"
#include "engine/navigation/internal/NavWorld.h"

namespace tolvan::engine {

bool InWorld(float value) { return std::isfinite(value) && std::abs(value) <= MaxCoordinate; }

bool InWorld(const Vector3& v) { return InWorld(v.x) && InWorld(v.y) && InWorld(v.z); }

// Hands out a reference into one shared table, so a write changes filters made afterwards, while
// existing filters keep the costs they copied. `area` must lie in 0..MaxAreas - 1, as it is used
// as an index unchecked.
float& AreaCost(int area) {
    static std::array<float, NavMesh::MaxAreas> costs = [] {
        std::array<float, NavMesh::MaxAreas> c{};
        c.fill(1.0f);
        c[static_cast<int>(NavMeshArea::Jump)] = 2.0f;
        return c;
    }();
    return costs[static_cast<std::size_t>(area)];
}

dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter filter;
    // Detour's polygon flags are 16 bits wide, so higher mask bits are dropped; a mask of -1
    // becomes 0xffff and admits each flag.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    for (int a = 0; a < NavMesh::MaxAreas; ++a) filter.setAreaCost(a, AreaCost(a));
    return filter;
}

bool LocateOnMesh(const Vector3& p, const float* half, const dtQueryFilter& filter, NavLocation& out,
                  NavMeshData* only) {
    const float center[3] = {p.x, p.y, p.z};
    bool found = false;
    auto consider = [&](NavMeshData* data) {
        const Bounds& b = data->bounds();
        const Vector3 lo = b.min(), hi = b.max();
        // Skips surfaces whose bounds miss the search box before paying for a Detour query.
        if (p.x + half[0] < lo.x || p.x - half[0] > hi.x || p.y + half[1] < lo.y || p.y - half[1] > hi.y ||
            p.z + half[2] < lo.z || p.z - half[2] > hi.z)
            return;
        dtPolyRef ref = 0;
        float nearest[3];
        // Detour reports success with a ref of 0 when it finds nothing, so both need checking.
        if (dtStatusFailed(data->query().findNearestPoly(center, half, &filter, &ref, nearest)) || ref == 0) return;
        const float dx = nearest[0] - p.x, dy = nearest[1] - p.y, dz = nearest[2] - p.z;
        // Detour answers with any polygon whose bounds reach into the box, even when its
        // nearest point lies outside it (a point deep inside a carved hole).
        const float slack = 1e-4f;
        if (std::abs(dx) > half[0] + slack || std::abs(dy) > half[1] + slack || std::abs(dz) > half[2] + slack) return;
        const float d = dx * dx + dy * dy + dz * dz;
        // On a tie the earlier hit stays, which is the surface with the lower id.
        if (found && d >= out.distanceSq) return;
        found = true;
        out.data = data;
        out.ref = ref;
        out.distanceSq = d;
        for (int i = 0; i < 3; ++i) out.point[i] = nearest[i];
    };
    if (only != nullptr) {
        consider(only);
    } else {
        for (const auto& [id, data] : NavWorld::Get().dataMap()) consider(data.get());
    }
    return found;
}

int AreaOf(const NavMeshData& data, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // A ref that no longer resolves, such as one from a rebuilt tile, gives 0, the same answer as
    // area 0.
    if (dtStatusFailed(data.mesh().getTileAndPolyByRef(ref, &tile, &poly))) return 0;
    return poly->getArea();
}

}  // namespace tolvan::engine
