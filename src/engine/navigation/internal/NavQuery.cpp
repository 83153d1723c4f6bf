#include "engine/navigation/internal/NavQuery.h"

#include <array>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/NavWorld.h"

namespace tolvan::engine {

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
        dtPolyRef ref = 0;
        float nearest[3];
        if (dtStatusFailed(data->query().findNearestPoly(center, half, &filter, &ref, nearest)) || ref == 0) return;
        const float dx = nearest[0] - p.x, dy = nearest[1] - p.y, dz = nearest[2] - p.z;
        const float d = dx * dx + dy * dy + dz * dz;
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
    if (dtStatusFailed(data.mesh().getTileAndPolyByRef(ref, &tile, &poly))) return 0;
    return poly->getArea();
}

}  // namespace tolvan::engine
