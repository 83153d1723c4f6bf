/*
 * Copies a mesh's triangles and builds a box tree and overall bounds over them, giving nullptr if
 * none are usable.
 */
#include "engine/physics/internal/MeshShape.h"

#include "engine/render/Mesh.h"

namespace tolvan::engine {

std::shared_ptr<const MeshShape> MeshShape::Bake(const Mesh& mesh) {
    if (!mesh.HasUsableTriangles()) return nullptr;
    auto shape = std::make_shared<MeshShape>();
    shape->vertices = mesh.vertices();
    shape->triangles = mesh.triangles();
    for (int i = 0; i < shape->triangleCount(); ++i) {
        const Vector3& a = shape->Corner(i, 0);
        const Vector3& b = shape->Corner(i, 1);
        const Vector3& c = shape->Corner(i, 2);
        const Aabb box{Vector3::Min(a, Vector3::Min(b, c)), Vector3::Max(a, Vector3::Max(b, c))};
        // The first box replaces the default bounds, which would otherwise be merged into the
        // result.
        shape->bounds = i == 0 ? box : Aabb::Union(shape->bounds, box);
        shape->tree.Insert(box, i);
    }
    shape->tree.Rebuild();
    return shape;
}

}  // namespace tolvan::engine
