/*
 * Keeps vertex and triangle data and computes bounds and normals from it on request. SetTriangles
 * checks indices against the vertices present at the time, so vertices have to be set first.
 * Setting vertices or triangles refreshes neither bounds nor normals; the Recalculate methods do
 * that.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A static empty list, so that GetTriangles can return a reference that outlives the call.
const std::vector<int32_t>& NoTriangles() {
    static const std::vector<int32_t> none;
    return none;
}

}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // 65,535 vertices leave the format alone and 65,536 switch it; a smaller list set later does
    // not switch it back.
    if (vertices_.size() > MaxVerticesFor16BitIndices) indexFormat_ = IndexFormat::UInt32;
}

const std::vector<int32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return NoTriangles();
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

std::vector<int32_t> Mesh::triangles() const {
    std::vector<int32_t> all;
    for (const auto& subMesh : subMeshes_) all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

bool Mesh::SetTriangles(std::vector<int32_t> triangles, int subMesh) {
    if (subMesh < 0) {
        Debug::LogError("Mesh " + name + ": sub-mesh " + std::to_string(subMesh) + " does not exist");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh " + name + ": " + std::to_string(triangles.size()) +
                        " triangle indices are not a multiple of three");
        return false;
    }
    for (int32_t index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) {
            Debug::LogError("Mesh " + name + ": triangle index " + std::to_string(index) + " names no vertex of " +
                            std::to_string(vertices_.size()));
            return false;
        }
    }
    // Reached only once every check has passed, so a refused list changes nothing. Index 2 on a
    // mesh with no sub-meshes makes three, the first two empty.
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    return true;
}

void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }

void Mesh::RecalculateBounds() {
    bool any = false;
    Vector3 min;
    Vector3 max;
    for (const Vector3& v : vertices_) {
        if (!IsFinite(v)) continue;
        // The first finite vertex seeds both corners; starting from the origin would stretch the
        // box to include it.
        if (!any) {
            min = max = v;
            any = true;
            continue;
        }
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    bounds_ = Bounds();
    if (any) bounds_.SetMinMax(min, max);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero);
    for (const auto& subMesh : subMeshes_) {
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const auto a = static_cast<std::size_t>(subMesh[i]);
            const auto b = static_cast<std::size_t>(subMesh[i + 1]);
            const auto c = static_cast<std::size_t>(subMesh[i + 2]);
            // Left-handed, clockwise front faces: (b - a) × (c - a) points out of the front.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // The cross product's length is twice the triangle's area, so adding it unnormalised
            // gives large faces more weight: a right triangle with legs of 2 adds length 4, one
            // with legs of 1 adds 1. A face that is not finite is left out so that it cannot spoil
            // the sums of its other vertices.
            if (!IsFinite(face)) continue;
            for (std::size_t v : {a, b, c}) sums[v] = sums[v] + face;
        }
    }
    for (Vector3& n : sums) n = n.normalized();
    normals_ = std::move(sums);
}

bool Mesh::HasUsableTriangles() const {
    bool any = false;
    for (const auto& subMesh : subMeshes_) any = any || !subMesh.empty();
    if (!any) return false;
    for (const Vector3& v : vertices_) {
        // One such vertex rejects the mesh even if no triangle uses it.
        if (!IsFinite(v)) return false;
    }
    return true;
}

// The name, index format, bone weights and bind poses stay.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    subMeshes_.clear();
    bounds_ = Bounds();
}

}  // namespace tolvan::engine
