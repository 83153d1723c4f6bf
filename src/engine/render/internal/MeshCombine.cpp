// Mesh::CombineMeshes, apart from the rest of Mesh because it is most of its size.

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/Log.h"
#include "engine/render/Mesh.h"

namespace tolvan::engine {

namespace {

// The combined mesh while it grows. The four vertex arrays stay equally long, with fillers where a
// source lacks an attribute; the flags record whether any source had it, so an attribute that none
// had is left unset.
struct Gathered {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::vector<int32_t>> subMeshes;
    bool anyNormals = false;
    bool anyUv = false;
    bool anyColors = false;
};

// Copies only the vertices this sub-mesh uses, so a mesh passed once per sub-mesh repeats the
// vertices its sub-meshes share.
void Append(Gathered& out, const Mesh& mesh, int subMesh, const Matrix4x4& matrix, bool merge) {
    const std::vector<int32_t>& source = mesh.GetTriangles(subMesh);
    // The used vertices, ascending, and where each lands (marked, not sorted: a mesh's
    // vertex count bounds the work).
    std::vector<int32_t> remap(mesh.vertices().size(), -1);
    for (int32_t v : source) remap[static_cast<std::size_t>(v)] = 0;
    std::vector<int32_t> used;
    used.reserve(remap.size());
    const auto base = static_cast<int32_t>(out.vertices.size());
    // With base 100 and one triangle 5, 2, 9, the used vertices 2, 5, 9 land at 100, 101, 102 and
    // the triangle becomes 101, 100, 102.
    for (std::size_t v = 0; v < remap.size(); ++v) {
        if (remap[v] < 0) continue;
        remap[v] = base + static_cast<int32_t>(used.size());
        used.push_back(static_cast<int32_t>(v));
    }
    // The inverse transpose keeps normals perpendicular under uneven scale: doubling x turns the
    // direction (1, 1, 0) into (0.5, 1, 0), which is then normalised.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding; swapping the
    // last two corners of each triangle below turns it back.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0.0f;
    for (int32_t v : used) {
        const auto i = static_cast<std::size_t>(v);
        out.vertices.push_back(matrix.MultiplyPoint3x4(mesh.vertices()[i]));
        Vector3 normal(0, 0, 0);
        if (i < mesh.normals().size()) {
            const glm::vec3 n = normalMatrix * static_cast<const glm::vec3&>(mesh.normals()[i]);
            const float length = glm::length(n);
            normal = length > 0.0f ? Vector3(n / length) : Vector3(0, 0, 0);
        }
        out.normals.push_back(normal);
        out.uv.push_back(i < mesh.uv().size() ? mesh.uv()[i] : Vector2(0, 0));
        out.colors.push_back(i < mesh.colors().size() ? mesh.colors()[i] : Color(1, 1, 1, 1));
    }
    out.anyNormals = out.anyNormals || !mesh.normals().empty();
    out.anyUv = out.anyUv || !mesh.uv().empty();
    out.anyColors = out.anyColors || !mesh.colors().empty();

    // Unmerged, each appended instance opens its own sub-mesh, even one without triangles; merged,
    // they all share the first.
    if (!merge || out.subMeshes.empty()) out.subMeshes.emplace_back();
    std::vector<int32_t>& triangles = out.subMeshes.back();
    for (std::size_t t = 0; t + 2 < source.size(); t += 3) {
        const int32_t a = remap[static_cast<std::size_t>(source[t])];
        const int32_t b = remap[static_cast<std::size_t>(source[t + 1])];
        const int32_t c = remap[static_cast<std::size_t>(source[t + 2])];
        triangles.push_back(a);
        triangles.push_back(mirrored ? c : b);
        triangles.push_back(mirrored ? b : c);
    }
}

}  // namespace

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
    Gathered gathered;
    for (std::size_t i = 0; i < combine.size(); ++i) {
        const CombineInstance& entry = combine[i];
        if (!entry.mesh) {
            Debug::LogErrorFormat("Mesh.CombineMeshes: combine instance {} has no mesh; skipped", i);
            // A skipped instance leaves no empty sub-mesh, so unmerged later ones move up: if
            // instance 1 of three is skipped, instance 2 becomes sub-mesh 1.
            continue;
        }
        if (entry.subMeshIndex < 0 || entry.subMeshIndex >= entry.mesh->subMeshCount()) {
            Debug::LogErrorFormat("Mesh.CombineMeshes: combine instance {} names sub-mesh {} of '{}', which has {}; "
                                  "skipped",
                                  i, entry.subMeshIndex, entry.mesh->name, entry.mesh->subMeshCount());
            continue;
        }
        Append(gathered, *entry.mesh, entry.subMeshIndex, useMatrices ? entry.transform : Matrix4x4::identity,
               mergeSubMeshes);
    }
    // Cleared only after gathering, so this mesh may itself be among the sources.
    Clear();
    SetVertices(std::move(gathered.vertices));
    if (gathered.anyNormals) SetNormals(std::move(gathered.normals));
    if (gathered.anyUv) SetUVs(std::move(gathered.uv));
    if (gathered.anyColors) SetColors(std::move(gathered.colors));
    // With nothing gathered, one sub-mesh is still asked for.
    const int count = std::max<int>(1, static_cast<int>(gathered.subMeshes.size()));
    SetSubMeshCount(count);
    for (std::size_t s = 0; s < gathered.subMeshes.size(); ++s)
        SetTriangles(std::move(gathered.subMeshes[s]), static_cast<int>(s));
    RecalculateBounds();
}

}  // namespace tolvan::engine
