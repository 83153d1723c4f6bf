/*
 * Builds four primitive meshes in code and hands them out by name. Cube and quad are put together
 * from AddFace, plane and sphere from index grids, and each goes through Finish, which fills the
 * mesh and computes its bounds. Get builds a mesh on the first request and keeps it in a static
 * map, so later requests for that name share the same object.
 */
#include "engine/render/MeshLibrary.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {

// One face: corners -u-v, +u-v, +u+v, -u+v around `center`, which winds clockwise seen from
// the side cross(u, v) points to.
void AddFace(std::vector<Vector3>& vertices, std::vector<Vector3>& normals, std::vector<Vector2>& uv,
             std::vector<int32_t>& triangles, const Vector3& center, const Vector3& u, const Vector3& v) {
    const auto first = static_cast<int32_t>(vertices.size());
    // The first triangle's edges give (2u) × (2u + 2v) = 4 (u × v), so the winding and this normal
    // agree. Swapping u and v turns the face round.
    const Vector3 normal = Vector3::Cross(u, v).normalized();
    const Vector3 corners[] = {center - u - v, center + u - v, center + u + v, center - u + v};
    const Vector2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        vertices.push_back(corners[i]);
        normals.push_back(normal);
        uv.push_back(uvs[i]);
    }
    // The two triangles share the diagonal from corner 0 to corner 2. Adding first skips the
    // vertices already in the lists, so a second face uses 4, 5, 6 and 4, 6, 7.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::shared_ptr<Mesh> Finish(std::string name, std::vector<Vector3> vertices, std::vector<Vector3> normals,
                             std::vector<Vector2> uv, std::vector<int32_t> triangles) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    // Vertices go in before the triangles, because SetTriangles refuses an index that names no
    // vertex.
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> MakeCube() {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    const float h = 0.5f;
    const Vector3 x(h, 0, 0), y(0, h, 0), z(0, 0, h);
    // Each face has four vertices of its own, 24 in all, so that normals stay flat up to the
    // edges. u and v are ordered so that their cross product points outwards, as z × x = y does
    // here.
    AddFace(vertices, normals, uv, triangles, y, z, x);   // +Y
    AddFace(vertices, normals, uv, triangles, -y, x, z);  // -Y
    AddFace(vertices, normals, uv, triangles, x, y, z);   // +X
    AddFace(vertices, normals, uv, triangles, -x, z, y);  // -X
    AddFace(vertices, normals, uv, triangles, z, x, y);   // +Z
    AddFace(vertices, normals, uv, triangles, -z, y, x);  // -Z
    return Finish("Cube", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

std::shared_ptr<Mesh> MakeQuad() {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    // u is +Y and v is +X, so the quad faces -Z. AddFace's own coordinates would run the texture's
    // u up along Y, hence the rewrite below.
    AddFace(vertices, normals, uv, triangles, Vector3(), Vector3(0, 0.5f, 0), Vector3(0.5f, 0, 0));
    // Texture u along +X, v along +Y, as the quad is seen from its front.
    for (std::size_t i = 0; i < vertices.size(); ++i) uv[i] = Vector2(vertices[i].x + 0.5f, vertices[i].y + 0.5f);
    return Finish("Quad", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

std::shared_ptr<Mesh> MakePlane() {
    // Ten cells need eleven vertices a side: 121 vertices from -5 to 5, and 200 triangles.
    constexpr int cells = 10;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            vertices.emplace_back(float(i) - cells * 0.5f, 0.0f, float(j) - cells * 0.5f);
            normals.emplace_back(0.0f, 1.0f, 0.0f);
            uv.emplace_back(float(i) / cells, float(j) / cells);
        }
    }
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // The cell's corners, with b one row on in +Z and d one step on in +X; the first cell
            // gets 0, 11, 12 and 1. Going a, b, c faces +Y.
            const int32_t a = j * (cells + 1) + i, b = a + cells + 1, c = b + 1, d = a + 1;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    }
    return Finish("Plane", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

// A latitude-longitude sphere of diameter 1, wound clockwise seen from outside: one vertex
// at each pole and rings between them (each ring repeats its first vertex at the seam for
// the texture coordinates).
std::shared_ptr<Mesh> MakeSphere() {
    constexpr int rings = 8, segments = 16;
    constexpr float pi = 3.14159265358979f;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    const auto add = [&](const Vector3& n, const Vector2& texture) {
        vertices.push_back(n * 0.5f);
        normals.push_back(n);
        uv.push_back(texture);
    };
    add(Vector3(0, 1, 0), Vector2(0.5f, 1.0f));
    // theta runs down from the north pole, so ring 4 of 8 is the equator; r stays between 1 and 7
    // because the poles are single vertices.
    for (int r = 1; r < rings; ++r) {
        const float theta = pi * float(r) / rings;
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * pi * float(s) / segments;
            add(Vector3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)),
                Vector2(float(s) / segments, 1.0f - float(r) / rings));
        }
    }
    const auto south = static_cast<int32_t>(vertices.size());
    add(Vector3(0, -1, 0), Vector2(0.5f, 0.0f));
    // Vertex 0 is the north pole and each ring takes 17 entries, so ring(1, 0) is 1 and ring(7,
    // 16) is 119, just before the south pole at 120.
    const auto ring = [&](int r, int s) { return static_cast<int32_t>(1 + (r - 1) * (segments + 1) + s); };
    for (int s = 0; s < segments; ++s) {
        triangles.insert(triangles.end(), {0, ring(1, s + 1), ring(1, s)});
        // Six bands of quads lie between the seven rings; the single triangles before and after
        // this loop close the caps.
        for (int r = 1; r + 1 < rings; ++r) {
            const int32_t a = ring(r, s), b = ring(r + 1, s), c = ring(r + 1, s + 1), d = ring(r, s + 1);
            triangles.insert(triangles.end(), {a, d, c, a, c, b});
        }
        triangles.insert(triangles.end(), {ring(rings - 1, s), ring(rings - 1, s + 1), south});
    }
    return Finish("Sphere", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

}  // namespace

std::shared_ptr<Mesh> MeshLibrary::Get(std::string_view name) {
    // std::less<> lets find take the string_view without building a std::string.
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    std::shared_ptr<Mesh> mesh;
    if (name == "Cube") mesh = MakeCube();
    else if (name == "Plane") mesh = MakePlane();
    else if (name == "Quad") mesh = MakeQuad();
    else if (name == "Sphere") mesh = MakeSphere();
    if (!mesh) {
        Debug::LogErrorFormat("MeshLibrary: no built-in mesh is named \"{}\" (Cube, Plane, Quad, Sphere)", name);
        return nullptr;
    }
    // Callers get the cached mesh itself, so an edit shows for everyone who asked for that name;
    // MeshFilter::mesh() copies first. An unknown name is not cached and logs its error on each
    // request.
    made.emplace(std::string(name), mesh);
    return mesh;
}

}  // namespace tolvan::engine
