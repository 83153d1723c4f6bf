#pragma once

// How templates and scene files name meshes and materials.
//
// Mesh: "Cube" (a built-in, MeshLibrary), or inline
//   {"name": "Ramp", "vertices": [[0,0,0], ...], "triangles": [0,1,2, ...]
//    | "subMeshes": [[...], [...]], "uv": [[0,0], ...], "normals": [[0,1,0], ...]}
//   (normals are computed when not given; bounds always are), or {"builtin": "Cube"}.
// Material: a name ("Crate") or
//   {"name": "Crate", "shader": "Standard", "keywords": ["TV_TINT"], "floats": {"_Size": 2},
//    "colors": {"_Color": "#FF0000"}, "vectors": {"_Parameter": [1,2,3,4]},
//    "enableInstancing": true, "renderQueue": 3000}.
// Equal descriptions give the same shared material while something holds it, so copies of one
// template share their materials as copies of an asset would.

#include <memory>

#include <nlohmann/json.hpp>

namespace tolvan::engine {

class Material;
class Mesh;
class ReadContext;

// nullptr for null; nullptr and an error for anything unreadable.
std::shared_ptr<Mesh> ReadMeshJson(const nlohmann::json& json, ReadContext& context);
std::shared_ptr<Material> ReadMaterialJson(const nlohmann::json& json, ReadContext& context);

}  // namespace tolvan::engine
