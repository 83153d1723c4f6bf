/*
 * Turns a flat 3D outline with holes into triangles by rotating it onto the XY plane,
 * triangulating it there and carrying the points back. createMeshData does this work; CreateMesh
 * and CreateMultiMesh wrap it and build the engine mesh. What ties the steps together is
 * VertexCode, a hash of a point's flat coordinates: positions, UVs, border distances and vertex
 * indices are all looked up by it after the triangulation. The polygon keeps its computed normal
 * and rotation, so it is changed by being meshed.
 */
#include "render/mesh/Poly2Mesh.h"

#include <pthread.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>

#include "core/util/Stopwatch.h"
#include "engine/app/Log.h"
#include "engine/math/ConstrainedTriangulation.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

namespace {

using engine::Vector2;
using engine::Vector3;

// The triangulation of a large polygon recurses deeply: it gets a thread of its own with a
// large stack, started and joined at once.
constexpr std::size_t TriangulationStackBytes = 16000000;

// Returns only after the work has finished, so the work may capture the caller's locals by
// reference.
void RunWithLargeStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, TriangulationStackBytes);
    pthread_t thread;
    auto* task = new std::function<void()>(work);
    // Captures nothing, because only such a lambda converts to the plain function pointer that
    // pthread_create takes.
    const auto entry = [](void* argument) -> void* {
        auto* run = static_cast<std::function<void()>*>(argument);
        (*run)();
        return nullptr;
    };
    const bool started = pthread_create(&thread, &attributes, entry, task) == 0;
    pthread_attr_destroy(&attributes);
    // When no thread could be started, the work runs on the caller's own stack instead. Either way
    // the task is over before it is deleted below.
    if (started) pthread_join(thread, nullptr);
    else (*task)();
    delete task;
}

// The list is optional, the log entry is not: a caller that passes null still leaves a trace of
// the error.
void AddError(std::vector<std::string>* errors, const std::string& message) {
    if (errors != nullptr) errors->push_back(message);
    engine::Debug::LogError(message);
}

std::shared_ptr<engine::Mesh> MeshOf(std::vector<Vector3> vertices) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Combined areas can pass what a 16-bit index addresses.
    if (vertices.size() > engine::Mesh::MaxVerticesFor16BitIndices) mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    // The vertex count is read above, before this move empties the list.
    mesh->SetVertices(std::move(vertices));
    return mesh;
}

}  // namespace

// Adds up the cross products of the triangles fanned out from the first corner. In a concave
// outline some of them point backwards and subtract, so the sum still follows the winding of the
// whole. For the square (0,0,0), (1,0,0), (1,1,0), (0,1,0) both products are (0,0,1), the sum is
// (0,0,2) and the normal (0,0,1).
Vector3 Poly2Mesh::Polygon::CalcPlaneNormal() {
    Vector3 sum;
    if (outside.size() >= 3) {
        const Vector3& p0 = outside[0];
        for (std::size_t i = 1; i + 1 < outside.size(); ++i) {
            // A corner equal to the first one, such as a repeated closing point, spans no area.
            if (outside[i] == p0 || outside[i + 1] == p0) continue;
            sum = sum + Vector3::Cross(outside[i] - p0, outside[i + 1] - p0);
        }
    }
    // Fewer than three corners, or corners all on one line, give the zero vector, which
    // createMeshData reads as "no plane" and skips.
    planeNormal = sum.sqrMagnitude() > 0.0f ? sum.normalized() : Vector3();
    return planeNormal;
}

// Takes the plane from the first three corners alone, so these must not lie on one line. The hint
// picks the side: with a normal of (0,0,1) and a hint of (0,0,-1) the angles are 180 and 0
// degrees, and the normal is flipped.
Vector3 Poly2Mesh::Polygon::CalcPlaneNormal(const Vector3& hint) {
    if (outside.size() < 3) return planeNormal = Vector3();
    Vector3 normal = Vector3::Cross(outside[1] - outside[0], outside[2] - outside[0]).normalized();
    if (Vector3::Angle(normal, hint) > Vector3::Angle(normal * -1.0f, hint)) normal = normal * -1.0f;
    return planeNormal = normal;
}

engine::Quaternion Poly2Mesh::Polygon::CalcRotation() {
    // A normal that is already set is kept. After a change to the outline, CalcPlaneNormal has to
    // be called again before this.
    if (planeNormal == Vector3()) CalcPlaneNormal();
    const Vector3 forward(0.0f, 0.0f, 1.0f);
    // Without a plane there is nothing to turn, and a normal that already points along Z needs no
    // turn; both give the identity.
    rotation = planeNormal == forward || planeNormal == Vector3() ? engine::Quaternion::identity
                                                                   : engine::Quaternion::FromToRotation(planeNormal, forward);
    return rotation;
}

// Gives the UV of the nearest corner that has one, without interpolating. On equal distances the
// earlier corner wins, the outline coming before the holes. Corners beyond the end of their UV
// list are passed over.
Vector2 Poly2Mesh::Polygon::ClosestUV(const Vector3& pos) const {
    Vector2 best;
    float bestDistance = std::numeric_limits<float>::infinity();
    const auto consider = [&](const std::vector<Vector3>& points, const std::vector<Vector2>* uvs) {
        if (uvs == nullptr) return;
        for (std::size_t i = 0; i < points.size() && i < uvs->size(); ++i) {
            const float distance = Vector3(points[i] - pos).sqrMagnitude();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = (*uvs)[i];
            }
        }
    };
    consider(outside, outsideUVs ? &*outsideUVs : nullptr);
    for (std::size_t h = 0; h < holes.size(); ++h) {
        consider(holes[h], holesUVs && h < holesUVs->size() ? &(*holesUVs)[h] : nullptr);
    }
    return best;
}

// Compares exact bits, with no tolerance: two points share a code by position only if both
// coordinates are equal, so a lookup needs the same floats that were stored.
uint32_t Poly2Mesh::VertexCode(const Vector2& point) {
    // FNV-1a over the two coordinates' bits; -0 and 0 are the same point.
    uint32_t hash = 2166136261u;
    for (float coordinate : {point.x == 0.0f ? 0.0f : point.x, point.y == 0.0f ? 0.0f : point.y}) {
        uint32_t bits = 0;
        std::memcpy(&bits, &coordinate, sizeof bits);
        // Takes the bytes lowest first by shifting, which makes the code independent of the
        // machine's byte order. 1.0f has the bits 0x3f800000 and feeds in 00, 00, 80, 3f.
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (bits >> (8 * byte)) & 0xffu;
            hash *= 16777619u;
        }
    }
    return hash;
}

// Flattens a ring of corners, keeping their order, and records under each corner's code where it
// came from. If two corners fall on the same flat point, the later one replaces the earlier in
// both maps.
std::vector<Vector2> Poly2Mesh::ConvertPoints(const std::vector<Vector3>& points, const std::vector<Vector2>* uvs,
                                              const engine::Quaternion& rotation,
                                              std::map<uint32_t, Vector3>& codeToPosition,
                                              std::map<uint32_t, Vector2>* codeToUV) {
    std::vector<Vector2> converted;
    converted.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 turned = rotation * points[i];
        const Vector2 point(turned.x, turned.y);
        // The code is made from the same rounded floats that go to the triangulation, not from the
        // 3D point, so that its output can be matched to these entries.
        const uint32_t code = VertexCode(point);
        codeToPosition[code] = points[i];
        if (uvs != nullptr && codeToUV != nullptr && i < uvs->size()) (*codeToUV)[code] = (*uvs)[i];
        converted.push_back(point);
    }
    return converted;
}

// Projects the point onto the line and clamps to the ends. For a segment from (0,0) to (4,0), the
// point (3,2) gives t = 3 and the result (3,0); the point (6,2) gives t = 6, past the length of 4,
// and the result is the end.
Vector2 Poly2Mesh::ClosestPointOnLineSegment(const Vector2& point, const Vector2& lineStart, const Vector2& lineEnd) {
    const Vector2 along = lineEnd - lineStart;
    const float length = along.magnitude();
    // A segment of no length has no direction, and the division below would be by zero.
    // GetDistanceToOutline passes such a segment for a ring of a single point.
    if (length <= 0.0f) return lineStart;
    const Vector2 direction = along / length;
    const float t = Vector2::Dot(direction, point - lineStart);
    if (t <= 0.0f) return lineStart;
    if (t >= length) return lineEnd;
    return lineStart + direction * t;
}

double Poly2Mesh::DistanceToLineSegment(const Vector2& point, const Vector2& lineStart, const Vector2& lineEnd) {
    return Vector2::Distance(point, ClosestPointOnLineSegment(point, lineStart, lineEnd));
}

// The C++ remainder takes the sign of x, which would be no index: -1 % 5 is -1, and adding 5 gives
// 4, the last element of a ring of five.
int Poly2Mesh::RingBufferModulo(int x, int m) {
    // A remainder by 0 is undefined, and by -1 it overflows for the smallest int; for -1 the
    // answer is 0 anyway.
    if (m == -1 || m == 0) return 0;
    const int r = x % m;
    return r < 0 ? r + std::abs(m) : r;
}

// Looks for the nearest corner among all rings by squared distance, then measures to the two edges
// that meet at it and returns the smaller distance.
double Poly2Mesh::GetDistanceToOutline(const Vector2& point, const std::vector<std::vector<Vector2>>& outlinePointLists) {
    const std::vector<Vector2>* nearestList = nullptr;
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& list : outlinePointLists) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const float distance = Vector2(list[i] - point).sqrMagnitude();
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearestList = &list;
                nearest = static_cast<int>(i);
            }
        }
    }
    // With no corners at all the distance is 0, which gives no height.
    if (nearestList == nullptr) return 0.0;
    const int count = static_cast<int>(nearestList->size());
    const Vector2& corner = (*nearestList)[static_cast<std::size_t>(nearest)];
    // Each list is a closed ring whose last corner joins the first. For corner 0 of 4 the
    // neighbours are 3 and 1.
    const Vector2& before = (*nearestList)[static_cast<std::size_t>(RingBufferModulo(nearest - 1, count))];
    const Vector2& after = (*nearestList)[static_cast<std::size_t>(RingBufferModulo(nearest + 1, count))];
    return std::min(DistanceToLineSegment(point, before, corner), DistanceToLineSegment(point, after, corner));
}

// Appends to the lists without clearing them, so several polygons can share one vertex list. An
// empty outline, a missing plane or a failed triangulation appends nothing.
void Poly2Mesh::createMeshData(Polygon& polygon, std::vector<Vector3>& vertexList, std::vector<int32_t>& indices,
                               std::vector<Vector2>* uvs, const Poly2MeshSteinerSettings& steinerSettings,
                               std::vector<std::string>* errorMessages) {
    if (polygon.outside.empty()) return;
    // The identity doubles as the mark for "not computed yet"; any other rotation is taken as it
    // stands. A caller who sets the rotation must therefore set planeNormal too, or the next line
    // returns.
    if (polygon.rotation == engine::Quaternion::identity) polygon.CalcRotation();
    if (polygon.planeNormal == Vector3()) return;
    const engine::Quaternion& rotation = polygon.rotation;
    // Once turned, a planar polygon has one z for all its corners. It is kept to place points that
    // are not corners.
    const float z0 = (rotation * polygon.outside[0]).z;

    std::map<uint32_t, Vector3> codeToPosition;
    std::map<uint32_t, Vector2> codeToUV;
    engine::ConstrainedTriangulation::Polygon flat;
    flat.outline = ConvertPoints(polygon.outside, polygon.outsideUVs ? &*polygon.outsideUVs : nullptr, rotation,
                                 codeToPosition, &codeToUV);
    for (std::size_t h = 0; h < polygon.holes.size(); ++h) {
        const std::vector<Vector2>* holeUVs =
            polygon.holesUVs && h < polygon.holesUVs->size() ? &(*polygon.holesUVs)[h] : nullptr;
        flat.holes.push_back(ConvertPoints(polygon.holes[h], holeUVs, rotation, codeToPosition, &codeToUV));
    }
    // Holes count as borders too, so the ground slopes down towards them as it does towards the
    // outline.
    std::vector<std::vector<Vector2>> outlines{flat.outline};
    outlines.insert(outlines.end(), flat.holes.begin(), flat.holes.end());

    std::map<uint32_t, double> innerDistance;
    if (steinerSettings.AddSteinerPoints) {
        const Stopwatch stopwatch;
        // The lower limit keeps a zero or negative setting from dividing by zero or stepping
        // backwards below.
        const float step = std::max(steinerSettings.SteinerPointDistance, MinSteinerPointDistance);
        Vector2 low = flat.outline[0];
        Vector2 high = low;
        for (const Vector2& p : flat.outline) {
            low = Vector2(std::min(low.x, p.x), std::min(low.y, p.y));
            high = Vector2(std::max(high.x, p.x), std::max(high.y, p.y));
        }
        // The grid starts at the low corner and stops short of the high one: a width of 2.5 with a
        // step of 1 gives 3 columns, at 0, 1 and 2 from the left.
        const int nx = static_cast<int>(std::ceil((high.x - low.x) / step));
        const int ny = static_cast<int>(std::ceil((high.y - low.y) / step));
        engine::Debug::Log("Adding/Testing " + std::to_string(static_cast<long long>(nx) * ny) +
                           " Steiner Point Candidates with stepsize: " + std::to_string(step));
        bool full = false;
        for (int ix = 0; ix < nx && !full; ++ix) {
            for (int iy = 0; iy < ny && !full; ++iy) {
                const Vector2 candidate(low.x + step * static_cast<float>(ix), low.y + step * static_cast<float>(iy));
                const uint32_t code = VertexCode(candidate);
                // codeToUV holds the corners that came with UVs and the grid points already
                // accepted; a candidate that falls on one of them is dropped.
                if (!engine::ConstrainedTriangulation::Contains(flat, candidate) || codeToUV.contains(code)) continue;
                Poly2MeshInnerPoint inner(code, candidate);
                inner.DistanceToBorder = GetDistanceToOutline(candidate, outlines);
                innerDistance[code] = inner.DistanceToBorder;
                // Grid points have no UV of their own. The entry also keeps the lookup further
                // down from reporting them as unknown.
                codeToUV[code] = Vector2(0.5f, 0.5f);
                flat.interiorPoints.push_back(candidate);
                if (static_cast<int>(flat.interiorPoints.size()) > SteinerPointLimit) {
                    if (errorMessages != nullptr) {
                        errorMessages->push_back("Uh oh!, Reached steiner point limit (" +
                                                 std::to_string(SteinerPointLimit) + ")");
                    }
                    // Ends both loops but not the work: the points gathered so far are still
                    // triangulated.
                    full = true;
                }
            }
        }
        engine::Debug::Log("Done Adding Steiner Points: " + std::to_string(static_cast<long long>(stopwatch.ElapsedMilliseconds())));
    }

    const engine::ConstrainedTriangulation::Result result = engine::ConstrainedTriangulation::Triangulate(flat);
    if (!result.ok) {
        AddError(errorMessages, "Poly2Mesh: the polygon could not be triangulated: " + result.error);
        return;
    }
    const engine::Quaternion back = engine::Quaternion::Inverse(rotation);
    const bool withUVs = uvs != nullptr && polygon.outsideUVs.has_value();
    // Lets triangles share corners within this polygon. The map is local, so polygons put into one
    // vertex list never share vertices with each other.
    std::map<uint32_t, int32_t> codeToIndex;
    for (const auto& triangle : result.triangles) {
        for (int corner : triangle) {
            const Vector2& point = result.points[static_cast<std::size_t>(corner)];
            const uint32_t code = VertexCode(point);
            // The candidate index is the list's size before the push below. With 10 vertices
            // present a new point gets 10 and the next new one 11, so each new entry must push
            // exactly one vertex.
            auto [at, isNew] = codeToIndex.try_emplace(code, static_cast<int32_t>(vertexList.size()));
            if (isNew) {
                Vector3 position;
                if (const auto outline = codeToPosition.find(code); outline != codeToPosition.end()) {
                    // Corners get their original position back instead of being rotated twice,
                    // which avoids rounding and keeps any small offset from the plane.
                    position = outline->second;
                } else {
                    // Other points are rotated back from the plane and then raised along Y, not
                    // along the polygon's normal. A distance of 3 with a steepness of 0.5 lifts
                    // the point by 1.5; a point without a recorded distance stays in the plane.
                    position = back * Vector3(point.x, point.y, z0);
                    const auto inner = innerDistance.find(code);
                    const double height = inner != innerDistance.end() ? inner->second * steinerSettings.Steepness : 0.0;
                    position = position + Vector3(0.0f, static_cast<float>(height), 0.0f);
                }
                vertexList.push_back(position);
                if (withUVs) {
                    if (const auto uv = codeToUV.find(code); uv != codeToUV.end()) {
                        uvs->push_back(uv->second);
                    } else {
                        // A UV is pushed even when none was found, so that this polygon adds as
                        // many UVs as vertices.
                        uvs->push_back(Vector2(0.5f, 0.5f));
                        AddError(errorMessages, "Vertexcode " + std::to_string(code) + " not found for " +
                                                    std::to_string(point.x) + ", " + std::to_string(point.y));
                    }
                }
            }
            indices.push_back(at->second);
        }
    }
}

// Builds without UVs and without an error list, so a failed triangulation shows only as null here
// and as an entry in the log.
std::shared_ptr<engine::Mesh> Poly2Mesh::CreateMesh(Polygon& polygon, const Poly2MeshSteinerSettings& steinerSettings) {
    std::vector<Vector3> vertices;
    std::vector<int32_t> indices;
    createMeshData(polygon, vertices, indices, nullptr, steinerSettings, nullptr);
    if (vertices.empty()) return nullptr;
    std::shared_ptr<engine::Mesh> mesh = MeshOf(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    // Normals are derived from the triangles, which is why these are set first.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> Poly2Mesh::CreateMultiMesh(std::vector<Polygon>& polygons,
                                                         const Poly2MeshSteinerSettings& steinerSettings,
                                                         const std::vector<SubmeshData>* additionalSubmeshes,
                                                         std::vector<std::string>* errorMessages) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<std::vector<int32_t>> submeshes;
    for (Polygon& polygon : polygons) {
        std::vector<int32_t>& indices = submeshes.emplace_back();
        // Each thread is joined before the next polygon starts, so the shared lists are never used
        // by two threads at once. A polygon that fails leaves its sub-mesh empty but in place, and
        // sub-mesh i still belongs to polygon i.
        RunWithLargeStack([&] { createMeshData(polygon, vertices, indices, &uvs, steinerSettings, errorMessages); });
    }
    if (additionalSubmeshes != nullptr) {
        for (const SubmeshData& extra : *additionalSubmeshes) {
            // Taken before the vertices are appended: with 12 already present, the extra
            // sub-mesh's index 2 becomes 14.
            const auto offset = static_cast<int32_t>(vertices.size());
            vertices.insert(vertices.end(), extra.vertices.begin(), extra.vertices.end());
            uvs.insert(uvs.end(), extra.uvs.begin(), extra.uvs.end());
            std::vector<int32_t>& indices = submeshes.emplace_back();
            for (int32_t index : extra.indices) indices.push_back(index + offset);
        }
    }
    std::shared_ptr<engine::Mesh> mesh = MeshOf(std::move(vertices));
    mesh->SetUVs(std::move(uvs));
    // The count is set first because the loop then fills the sub-meshes by number.
    mesh->SetSubMeshCount(static_cast<int>(submeshes.size()));
    for (std::size_t i = 0; i < submeshes.size(); ++i) mesh->SetTriangles(std::move(submeshes[i]), static_cast<int>(i));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Uses the first three corners in the order given, which decides the facing, and ignores further
// corners and holes.
std::shared_ptr<engine::Mesh> Poly2Mesh::CreateTriangle(const Polygon& polygon) {
    if (polygon.outside.size() < 3) return nullptr;
    std::shared_ptr<engine::Mesh> mesh = MeshOf({polygon.outside[0], polygon.outside[1], polygon.outside[2]});
    mesh->SetTriangles({0, 1, 2});
    if (polygon.outsideUVs) {
        // Each corner finds its own UV at distance 0; if the UV list is shorter than the outline,
        // it takes that of the nearest corner that has one.
        mesh->SetUVs({polygon.ClosestUV(polygon.outside[0]), polygon.ClosestUV(polygon.outside[1]),
                      polygon.ClosestUV(polygon.outside[2])});
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// When the polygon yields no vertices, the object is still returned with both components, and the
// filter is given a null mesh.
engine::GameObject* Poly2Mesh::CreateGameObject(Polygon& polygon, const Poly2MeshSteinerSettings& steinerSettings,
                                                const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::MeshRenderer>();
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(CreateMesh(polygon, steinerSettings));
    return object;
}

}  // namespace tolvan
