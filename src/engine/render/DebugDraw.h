#pragma once

// Debug drawing, kept as records: nothing is drawn, but tests and the developer console read
// what would have been.
//   meshes     a mesh drawn for one frame (matrix, material, layer, sub-mesh, main texture)
//   immediate  lines and triangles drawn after a camera rendered, in screen (0..1) or world
//              coordinates, each with its colour
//   lines      world lines with a lifetime in game seconds
//   overlays   editor-overlay shapes: sphere, box, mesh, with the overlay colour and matrix
//   labels     on-screen text in a rectangle
// Meshes, immediate shapes and labels are of the current frame: the first record of a new
// frame drops the older ones. Timed lines stay until they expire; at most MaxTimedLines of
// them are kept, the oldest go first.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan::engine {

class Material;
class Mesh;
class Texture;

struct MeshDrawRecord {
    std::shared_ptr<const Mesh> mesh;
    // The mesh's counts when drawn: a pooled mesh may be refilled later.
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    Matrix4x4 matrix;
    std::shared_ptr<Material> material;
    int layer = 0;
    int subMesh = 0;
    std::shared_ptr<Texture> mainTexture;
};

struct ImmediateRecord {
    enum class Kind { Line, Triangle };
    Kind kind = Kind::Line;
    // Two points for a line, three for a triangle.
    std::vector<Vector3> points;
    Color color;
    // Screen coordinates, (0, 0) the lower left and (1, 1) the upper right corner.
    bool screen = false;
};

struct TimedLineRecord {
    Vector3 start;
    Vector3 end;
    Color color;
    float until = 0.0f;  // game time
};

struct OverlayRecord {
    enum class Shape { Sphere, Box, Mesh };
    Shape shape = Shape::Sphere;
    Vector3 center;
    float radius = 0.0f;
    Vector3 size;
    std::shared_ptr<const Mesh> mesh;
    Color color;
    Matrix4x4 matrix;
};

struct LabelRecord {
    Rect rect;
    std::string text;
};

class DebugDraw {
public:
    static constexpr std::size_t MaxTimedLines = 4096;

    static void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                         int layer, int subMesh = 0, std::shared_ptr<Texture> mainTexture = nullptr);
    static void Immediate(ImmediateRecord record);
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration);
    // The overlay colour and matrix in force for the shapes that follow.
    static void SetOverlayColor(const Color& color);
    static void SetOverlayMatrix(const Matrix4x4& matrix);
    static void OverlaySphere(const Vector3& center, float radius);
    static void OverlayBox(const Vector3& center, const Vector3& size);
    static void OverlayMesh(std::shared_ptr<const Mesh> mesh);
    static void Label(const Rect& rect, std::string text);

    static const std::vector<MeshDrawRecord>& Meshes();
    static const std::vector<ImmediateRecord>& ImmediateShapes();
    // The lines still alive at the current game time.
    static std::vector<TimedLineRecord> Lines();
    static const std::vector<OverlayRecord>& Overlays();
    static const std::vector<LabelRecord>& Labels();
    // "meshes 3, immediate 2, lines 0, overlays 1, labels 0"
    static std::string Summary();

    static void Clear();
};

}  // namespace tolvan::engine
