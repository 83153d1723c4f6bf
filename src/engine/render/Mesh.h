#pragma once

// Mesh data, shared by renderers, mesh colliders and navigation surfaces. Nothing is drawn:
// the vertices, sub-mesh triangles and attributes are kept as given and the bounds and
// normals are computed exactly, so the game's measurements and queries see real geometry.
//
// A mesh is shared through std::shared_ptr<Mesh>; a mesh with an empty name is procedural
// (made at run time rather than loaded).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan::engine {

enum class IndexFormat { UInt16, UInt32 };

class Mesh;

// The bones that bend one vertex, up to four, with their weights.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;
    bool operator==(const BoneWeight&) const = default;
};

// One source of Mesh::CombineMeshes: a sub-mesh of a mesh, placed by a matrix.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform;
};

class Mesh {
public:
    // More vertices than a 16-bit index can address need 32-bit indices.
    static constexpr std::size_t MaxVerticesFor16BitIndices = 65535;

    std::string name;
    bool isReadable = true;
    // Skinning data, kept as given: one weight per vertex and one bind pose per bone of the
    // renderers that draw the mesh. Nothing is skinned with them; CombineMeshes leaves them.
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Replacing the vertices keeps the triangles; call RecalculateBounds when they moved.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Index triples of one sub-mesh; an index outside the sub-meshes gives none.
    const std::vector<int32_t>& GetTriangles(int subMesh) const;
    // Every sub-mesh's triples, in sub-mesh order.
    std::vector<int32_t> triangles() const;
    // A list whose length is not a multiple of three, or which names a vertex that does
    // not exist, is refused with an error and leaves the sub-mesh as it was.
    bool SetTriangles(std::vector<int32_t> triangles, int subMesh);
    // One sub-mesh holding the list.
    bool SetTriangles(std::vector<int32_t> triangles) { return SetTriangles(std::move(triangles), 0); }
    void SetSubMeshCount(int count);

    IndexFormat indexFormat() const { return indexFormat_; }
    void SetIndexFormat(IndexFormat format) { indexFormat_ = format; }

    // The local axis-aligned box around every finite vertex (zero-size at the origin for a
    // mesh without one).
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Area-weighted face normals summed per vertex; degenerate triangles add nothing.
    void RecalculateNormals();

    // False for a mesh without any triangle or with a vertex that is not finite; such a
    // mesh contributes nothing to queries.
    bool HasUsableTriangles() const;

    void Clear();

    // Replaces this mesh's contents with the sources: each contributes the vertices its
    // sub-mesh uses (ascending by their old index) and that sub-mesh's triangles, placed by
    // its matrix (normals by the matrix's inverse transpose; a mirroring matrix turns the
    // triangles round so they keep facing out). Merged, all triangles form one sub-mesh;
    // otherwise each source is a sub-mesh of its own. Normals, UVs and colours are kept when
    // any source has them (zero, zero and white for the others). Nothing is split: more than
    // 65,535 vertices take 32-bit indices. A source without a mesh, or naming a sub-mesh its
    // mesh lacks, is skipped with an error.
    void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true,
                       bool useMatrices = true);

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int32_t>> subMeshes_;
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    Bounds bounds_;
};

}  // namespace tolvan::engine
