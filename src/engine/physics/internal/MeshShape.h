#pragma once

// The triangles of a mesh as a mesh collider takes them: a copy of the vertices and index
// triples with a tree of the triangles' local boxes, shared by the copies of the collider.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/internal/AabbTree.h"

namespace tolvan::engine {

class Mesh;

struct MeshShape {
    std::vector<Vector3> vertices;
    std::vector<std::int32_t> triangles;  // triples, every sub-mesh in order
    AabbTree tree;                        // payload: the triangle's index
    Aabb bounds;

    // Nothing for a mesh without usable triangles (see Mesh::HasUsableTriangles).
    static std::shared_ptr<const MeshShape> Bake(const Mesh& mesh);

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    const Vector3& Corner(int triangle, int corner) const {
        return vertices[static_cast<std::size_t>(triangles[static_cast<std::size_t>(triangle * 3 + corner)])];
    }
};

}  // namespace tolvan::engine
