/*
 * Flattens boxes and meshes into parallel arrays that the tile builder can read by triangle index.
 * Add derives the slope limit once, AddOne validates a source and moves it to world space, and
 * AddTriangle appends the geometry with its area code. Sources with code 0 also pass through
 * Block, which turns their outline from above into a prism. TrianglesIn then picks out the
 * triangles near a given rectangle, using the boxes stored along the way.
 */
#include "engine/navigation/internal/SourceGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/NavQuery.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

namespace {

bool Finite(const Matrix4x4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

// Names a source for error messages: its component first, then a named mesh, then a fixed phrase,
// so the text is never empty.
std::string Who(const NavMeshBuildSource& source) {
    if (Component* c = source.component.Get()) return "'" + c->name() + "'";
    if (source.shape == NavMeshBuildSourceShape::Mesh && source.sourceObject && !source.sourceObject->name.empty())
        return "mesh '" + source.sourceObject->name + "'";
    return "without an owner";
}

// The twelve triangles of a unit box's faces, front faces outwards.
constexpr int BoxTriangles[36] = {
    4, 6, 5, 4, 7, 6,  // top (+y)
    0, 2, 3, 0, 1, 2,  // bottom
    0, 5, 1, 0, 4, 5,  // -z
    2, 7, 3, 2, 6, 7,  // +z
    1, 6, 2, 1, 5, 6,  // +x
    3, 4, 0, 3, 7, 4,  // -x
};

}  // namespace

// Repeated calls append to the same arrays, but the margin applies just to volumes made from then
// on.
void SourceGeometry::Add(const std::vector<NavMeshBuildSource>& sources, float maxSlopeDegrees, float margin,
                         std::string_view owner) {
    margin_ = margin;
    // The slope limit becomes the smallest upward part of a unit normal: 45 degrees gives about
    // 0.707, so a 30 degree slope (0.866) passes and a 60 degree one (0.5) does not.
    const float walkableY = std::cos(std::clamp(maxSlopeDegrees, 0.0f, 90.0f) * Mathf::Deg2Rad);
    for (const NavMeshBuildSource& source : sources) AddOne(source, walkableY, owner);
}

// Validates the whole source before appending anything, so a rejected source leaves no partial
// geometry behind.
bool SourceGeometry::AddOne(const NavMeshBuildSource& source, float walkableY, std::string_view owner) {
    const std::string who = Who(source);
    if (!Finite(source.transform)) {
        Debug::LogErrorFormat("NavMeshSurface '{}': source {} has a transform that is not finite; skipped", owner, who);
        return false;
    }
    if (source.area < 0 || source.area >= NavMesh::MaxAreas) {
        Debug::LogErrorFormat("NavMeshSurface '{}': source {} has area {}, not in 0..{}; skipped", owner, who,
                              source.area, NavMesh::MaxAreas - 1);
        return false;
    }
    // Recast reads 0 as unwalkable, so codes are shifted by one: area 0 is stored as 1, area 3 as
    // 4.
    const unsigned char code =
        source.area == static_cast<int>(NavMeshArea::NotWalkable) ? 0 : static_cast<unsigned char>(source.area + 1);
    const Matrix4x4& m = source.transform;
    if (source.shape == NavMeshBuildSourceShape::Box) {
        const Vector3& s = source.size;
        // A height of 0 is allowed and gives a flat plate whose sides collapse to zero area; width
        // and depth must be positive. InWorld also catches NaN, which would slip through the
        // comparisons.
        if (!InWorld(s) || s.x <= 0.0f || s.z <= 0.0f || s.y < 0.0f) {
            Debug::LogErrorFormat("NavMeshSurface '{}': box source {} has size ({}, {}, {}); skipped", owner, who, s.x,
                                  s.y, s.z);
            return false;
        }
        Vector3 corners[8];
        for (int i = 0; i < 8; ++i) {
            // Bit 0 and 1 walk the bottom ring (-x-z, +x-z, +x+z, -x+z), bit 2 lifts it.
            const int ring = i & 3;
            // For example, i = 6 has ring 2 and bit 2 set, giving (+x, +y, +z). BoxTriangles
            // relies on this numbering.
            const float x = (ring == 1 || ring == 2) ? 0.5f : -0.5f;
            const float z = (ring >= 2) ? 0.5f : -0.5f;
            const float y = (i & 4) ? 0.5f : -0.5f;
            corners[i] = m.MultiplyPoint3x4(Vector3(x * s.x, y * s.y, z * s.z));
            if (!InWorld(corners[i])) {
                Debug::LogErrorFormat("NavMeshSurface '{}': box source {} reaches beyond {} m; skipped", owner, who,
                                      MaxCoordinate);
                return false;
            }
        }
        for (int t = 0; t < 36; t += 3)
            AddTriangle(corners[BoxTriangles[t]], corners[BoxTriangles[t + 1]], corners[BoxTriangles[t + 2]], code,
                        walkableY);
        if (code == 0) Block(corners, 8);
        return true;
    }
    const Mesh* mesh = source.sourceObject.get();
    if (mesh == nullptr || !mesh->HasUsableTriangles()) {
        Debug::LogErrorFormat(
            "NavMeshSurface '{}': mesh source {} has no usable triangles (none, or vertices that "
            "are not finite); skipped",
            owner, who);
        return false;
    }
    const std::vector<Vector3>& local = mesh->vertices();
    // Checks each vertex up front, including those no triangle uses, so one stray vertex rejects
    // the mesh.
    for (const Vector3& v : local) {
        if (!InWorld(m.MultiplyPoint3x4(v))) {
            Debug::LogErrorFormat("NavMeshSurface '{}': mesh source {} reaches beyond {} m; skipped", owner, who,
                                  MaxCoordinate);
            return false;
        }
    }
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
        const std::vector<int32_t>& tris = mesh->GetTriangles(sub);
        // The bound t + 2 drops an incomplete triple at the end of the list.
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            const Vector3 corners[3] = {m.MultiplyPoint3x4(local[tris[t]]), m.MultiplyPoint3x4(local[tris[t + 1]]),
                                        m.MultiplyPoint3x4(local[tris[t + 2]])};
            AddTriangle(corners[0], corners[1], corners[2], code, walkableY);
            // Blocks triangle by triangle, because one hull around the whole mesh would also cover
            // its hollows and gaps.
            if (code == 0) Block(corners, 3);
        }
    }
    return true;
}

void SourceGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, unsigned char code,
                                 float walkableY) {
    if (!InWorld(a) || !InWorld(b) || !InWorld(c)) return;
    // Recast's own test: the normal of (b - a) x (c - a), which points up for a triangle wound
    // clockwise seen from above.
    const Vector3 n = Vector3::Cross(b - a, c - a);
    const float length = n.magnitude();
    // The length test comes first to avoid dividing by zero on a degenerate triangle, which counts
    // as not walkable.
    const bool walkable = length > 0.0f && n.y / length > walkableY;
    // Triangles share no vertices: with 18 floats stored, the next one gets indices 6, 7 and 8.
    const int base = static_cast<int>(vertices_.size() / 3);
    for (const Vector3* v : {&a, &b, &c}) {
        vertices_.insert(vertices_.end(), {v->x, v->y, v->z});
        // An empty areas_ marks the very first triangle, whose first corner seeds the bounds. This
        // works because areas_ grows after this loop; pushing earlier would leave the bounds
        // starting from the default vectors.
        if (areas_.empty() && v == &a) min_ = max_ = *v;
        min_ = Vector3::Min(min_, *v);
        max_ = Vector3::Max(max_, *v);
    }
    triangles_.insert(triangles_.end(), {base, base + 1, base + 2});
    // Steep triangles are kept with code 0 rather than dropped, so they still count as solid
    // geometry.
    areas_.push_back(walkable ? code : 0);
    // Four floats per triangle, in the order min x, min z, max x, max z, which TrianglesIn indexes
    // by t * 4.
    boxes_.insert(boxes_.end(), {std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}), std::max({a.x, b.x, c.x}),
                                 std::max({a.z, b.z, c.z})});
}

// Builds the prism from a world-space point set. Points that form no area from above, such as
// those of a vertical triangle, leave no volume.
void SourceGeometry::Block(const Vector3* points, int count) {
    // The convex hull of the points seen from above (monotone chain).
    std::vector<Vector2> p;
    // The y of these 2D points holds the world z.
    for (int i = 0; i < count; ++i) p.emplace_back(points[i].x, points[i].z);
    std::sort(p.begin(), p.end(),
              [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return;
    auto turn = [](const Vector2& o, const Vector2& a, const Vector2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vector2> hull(2 * p.size());
    std::size_t k = 0;
    // Builds the lower chain from left to right, dropping points that make a right turn or lie on
    // a straight line.
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p[i]) <= 0.0f) --k;
        hull[k++] = p[i];
    }
    // Returns along the upper chain from the second-last point, as the last is already in the
    // hull. `lower` keeps this pass from popping the finished lower chain.
    for (std::size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], p[i - 1]) <= 0.0f) --k;
        hull[k++] = p[i - 1];
    }
    // The last entry repeats the starting point. A square ends with k = 5 and keeps 4 corners;
    // three points in a line end with k = 3 and keep 2, which the next check rejects.
    hull.resize(k - 1);
    if (hull.size() < 3) return;
    BlockedVolume volume;
    volume.hmin = volume.hmax = points[0].y;
    for (int i = 1; i < count; ++i) {
        volume.hmin = std::min(volume.hmin, points[i].y);
        volume.hmax = std::max(volume.hmax, points[i].y);
    }
    // Without the margin a level cover would have no thickness: one at y = 0 with margin 0.4
    // blocks from -0.4 to 0.4.
    volume.hmin -= margin_;
    volume.hmax += margin_;
    volume.minX = volume.maxX = hull[0].x;
    volume.minZ = volume.maxZ = hull[0].y;
    for (const Vector2& h : hull) {
        volume.outline.insert(volume.outline.end(), {h.x, 0.0f, h.y});
        volume.minX = std::min(volume.minX, h.x);
        volume.maxX = std::max(volume.maxX, h.x);
        volume.minZ = std::min(volume.minZ, h.y);
        volume.maxZ = std::max(volume.maxZ, h.y);
    }
    blocked_.push_back(std::move(volume));
}

// Replaces the contents of `out` with triangle indices in ascending order, scanning all boxes on
// each call. Boxes that merely touch the rectangle's edge count, so a triangle on a shared border
// is returned for both neighbours.
void SourceGeometry::TrianglesIn(float minX, float minZ, float maxX, float maxZ, std::vector<int>& out) const {
    out.clear();
    for (int t = 0; t < triangleCount(); ++t) {
        const float* box = &boxes_[static_cast<std::size_t>(t) * 4];
        if (box[0] <= maxX && box[2] >= minX && box[1] <= maxZ && box[3] >= minZ) out.push_back(t);
    }
}

}  // namespace tolvan::engine
