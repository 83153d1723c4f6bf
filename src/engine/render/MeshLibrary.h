#pragma once

// The engine's built-in meshes, made procedurally and shared (one instance per name):
//   "Cube"   1×1×1 around the origin, 4 vertices a face so each face has its own normal;
//   "Plane"  10×10 on the XZ plane facing +Y, 11×11 vertices;
//   "Quad"   1×1 on the XY plane facing -Z (towards a camera looking along +Z);
//   "Sphere" diameter 1 around the origin, 8 rings of 16 segments.
// Front faces are wound clockwise seen from the front, normals and bounds are exact.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace tolvan::engine {

class MeshLibrary {
public:
    // nullptr (and an error) for a name that is not built in.
    static std::shared_ptr<Mesh> Get(std::string_view name);
    static std::vector<std::string_view> Names() { return {"Cube", "Plane", "Quad", "Sphere"}; }
};

}  // namespace tolvan::engine
