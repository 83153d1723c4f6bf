#pragma once

// What the queries share: the Detour filter of an area mask and finding the nearest polygon
// over every surface.

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/math/Math.h"

namespace tolvan::engine {

class NavMeshData;

struct NavLocation {
    NavMeshData* data = nullptr;
    dtPolyRef ref = 0;
    float point[3] = {0.0f, 0.0f, 0.0f};
    float distanceSq = 0.0f;
    Vector3 position() const { return Vector3(point[0], point[1], point[2]); }
};

// Detour turns coordinates into tile numbers with float-to-int casts, so points farther out
// than this are refused as bad input rather than handed over.
constexpr float MaxCoordinate = 1.0e6f;
// Detour visits every tile under a search box, so searches reach no farther than this.
constexpr float MaxSearchDistance = 1000.0f;
bool InWorld(const Vector3& v);
bool InWorld(float value);

dtQueryFilter MakeFilter(int areaMask);
float& AreaCost(int area);
// The nearest polygon within the box of half size `half` around p, on `only` or on any
// surface; false when there is none.
bool LocateOnMesh(const Vector3& p, const float* half, const dtQueryFilter& filter, NavLocation& out,
                  NavMeshData* only = nullptr);
int AreaOf(const NavMeshData& data, dtPolyRef ref);

}  // namespace tolvan::engine
