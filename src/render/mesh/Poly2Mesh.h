#pragma once

// Planar polygons with holes, given as 3D outlines, made into triangle meshes for content
// authoring. The inside may be filled with a grid of extra points raised with their distance
// from the outline, which turns an area outline into a gentle mound. Nothing in the running
// client calls it; the authoring tool and the tests do.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan {

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

class Poly2MeshSteinerSettings {
public:
    Poly2MeshSteinerSettings(bool addSteinerPoints, float steinerPointDistance, float steepness)
        : AddSteinerPoints(addSteinerPoints), SteinerPointDistance(steinerPointDistance), Steepness(steepness) {}

    bool AddSteinerPoints = false;
    float SteinerPointDistance = 1.0f;
    // Height gained per unit of distance from the outline.
    float Steepness = 0.0f;
};

class Poly2MeshInnerPoint {
public:
    Poly2MeshInnerPoint(uint32_t vertexCode, const engine::Vector2& point) : VertexCode(vertexCode), Point(point) {}

    uint32_t VertexCode = 0;
    double DistanceToBorder = 0.0;
    engine::Vector2 Point;
};

class Poly2Mesh {
public:
    static constexpr int SteinerPointLimit = 10000;
    static constexpr float MinSteinerPointDistance = 0.1f;

    class Polygon {
    public:
        std::vector<engine::Vector3> outside;
        std::vector<std::vector<engine::Vector3>> holes;
        std::optional<std::vector<engine::Vector2>> outsideUVs;
        std::optional<std::vector<std::vector<engine::Vector2>>> holesUVs;
        engine::Vector3 planeNormal;
        engine::Quaternion rotation = engine::Quaternion::identity;

        engine::Vector3 CalcPlaneNormal();
        engine::Vector3 CalcPlaneNormal(const engine::Vector3& hint);
        // The turn of the polygon's plane onto the XY plane.
        engine::Quaternion CalcRotation();
        engine::Vector2 ClosestUV(const engine::Vector3& pos) const;
    };

    class SubmeshData {
    public:
        std::vector<engine::Vector3> vertices;
        std::vector<int32_t> indices;
        std::vector<engine::Vector2> uvs;
    };

    // None when no vertex resulted.
    static std::shared_ptr<engine::Mesh> CreateMesh(Polygon& polygon, const Poly2MeshSteinerSettings& steinerSettings);
    // One sub-mesh per polygon, then one per additional sub-mesh, over one vertex list.
    static std::shared_ptr<engine::Mesh> CreateMultiMesh(std::vector<Polygon>& polygons,
                                                         const Poly2MeshSteinerSettings& steinerSettings,
                                                         const std::vector<SubmeshData>* additionalSubmeshes,
                                                         std::vector<std::string>* errorMessages);
    static std::shared_ptr<engine::Mesh> CreateTriangle(const Polygon& polygon);
    static engine::GameObject* CreateGameObject(Polygon& polygon, const Poly2MeshSteinerSettings& steinerSettings,
                                                const std::string& name);

    // Appends one polygon's vertices (and UVs, when `uvs` is given) and its triangle corners,
    // as indices into the whole vertex list.
    static void createMeshData(Polygon& polygon, std::vector<engine::Vector3>& vertexList, std::vector<int32_t>& indices,
                               std::vector<engine::Vector2>* uvs, const Poly2MeshSteinerSettings& steinerSettings,
                               std::vector<std::string>* errorMessages);

    // The code of a point in the plane: it depends on the coordinates only.
    static uint32_t VertexCode(const engine::Vector2& point);
    static std::vector<engine::Vector2> ConvertPoints(const std::vector<engine::Vector3>& points,
                                                      const std::vector<engine::Vector2>* uvs,
                                                      const engine::Quaternion& rotation,
                                                      std::map<uint32_t, engine::Vector3>& codeToPosition,
                                                      std::map<uint32_t, engine::Vector2>* codeToUV);
    static double GetDistanceToOutline(const engine::Vector2& point,
                                       const std::vector<std::vector<engine::Vector2>>& outlinePointLists);
    static double DistanceToLineSegment(const engine::Vector2& point, const engine::Vector2& lineStart,
                                        const engine::Vector2& lineEnd);
    static engine::Vector2 ClosestPointOnLineSegment(const engine::Vector2& point, const engine::Vector2& lineStart,
                                                     const engine::Vector2& lineEnd);
    static int RingBufferModulo(int x, int m);
};

}  // namespace tolvan
