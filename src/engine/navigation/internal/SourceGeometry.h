#pragma once

// Build sources flattened into one world-space triangle soup with a Recast area code per
// triangle: walkable triangles of area a get a + 1, steep ones and NotWalkable get none (0).
// NotWalkable sources also leave blocked volumes: Recast lets the walkable one of two
// surfaces at the same height win, so a not-walkable cover lying flush on the ground is cut
// out of the ground explicitly.

#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace tolvan::engine {

class SourceGeometry {
public:
    // Sources that cannot be used are skipped with an error naming `owner`.
    // `margin` widens blocked volumes vertically (the agent's climb).
    void Add(const std::vector<NavMeshBuildSource>& sources, float maxSlopeDegrees, float margin,
             std::string_view owner);

    // A prism over a convex xz outline (x, y, z triples; y unused) from hmin to hmax.
    struct BlockedVolume {
        std::vector<float> outline;
        float hmin = 0.0f, hmax = 0.0f;
        float minX = 0.0f, minZ = 0.0f, maxX = 0.0f, maxZ = 0.0f;
    };
    const std::vector<BlockedVolume>& blocked() const { return blocked_; }

    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<unsigned char>& areas() const { return areas_; }
    int triangleCount() const { return static_cast<int>(areas_.size()); }
    bool empty() const { return areas_.empty(); }
    // Around every vertex (valid when not empty).
    const Vector3& min() const { return min_; }
    const Vector3& max() const { return max_; }
    // The triangles whose box overlaps the xz rectangle.
    void TrianglesIn(float minX, float minZ, float maxX, float maxZ, std::vector<int>& out) const;

private:
    bool AddOne(const NavMeshBuildSource& source, float walkableY, std::string_view owner);
    void Block(const Vector3* points, int count);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, unsigned char code, float walkableY);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<unsigned char> areas_;
    std::vector<float> boxes_;
    std::vector<BlockedVolume> blocked_;
    float margin_ = 0.0f;  // min x, min z, max x, max z per triangle
    Vector3 min_;
    Vector3 max_;
};

}  // namespace tolvan::engine
