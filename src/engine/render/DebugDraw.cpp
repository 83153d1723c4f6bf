/*
 * Collects debug shapes in one static Records object and hands them back to readers. Frame-bound
 * lists are reached through Current(), which empties them once the frame count has changed, while
 * timed lines and the overlay colour and matrix are reached through State() and outlive the frame.
 * Overlay shapes pass through AddOverlay, which stamps them with the colour and matrix set before
 * them.
 */
#include "engine/render/DebugDraw.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "engine/render/Mesh.h"
#include "engine/time/Time.h"

namespace tolvan::engine {

namespace {

struct Records {
    int frame = -1;
    std::vector<MeshDrawRecord> meshes;
    std::vector<ImmediateRecord> immediate;
    std::vector<OverlayRecord> overlays;
    std::vector<LabelRecord> labels;
    // A deque, because lines are added at the back and dropped from the front when the cap is
    // passed.
    std::deque<TimedLineRecord> lines;
    Color overlayColor = Color::white;
    Matrix4x4 overlayMatrix;
};

Records& State() {
    static Records records;
    return records;
}

// The records of this frame, the older ones dropped.
Records& Current() {
    Records& records = State();
    // Readers come through here too, so merely reading in a new frame empties the lists. The
    // references returned by Meshes() and its siblings point into these vectors; copy what must
    // outlast the frame.
    if (records.frame != Time::frameCount()) {
        records.frame = Time::frameCount();
        records.meshes.clear();
        records.immediate.clear();
        records.overlays.clear();
        records.labels.clear();
    }
    return records;
}

}  // namespace

void DebugDraw::DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                         int layer, int subMesh, std::shared_ptr<Texture> mainTexture) {
    MeshDrawRecord record;
    if (mesh) {
        record.vertexCount = mesh->vertices().size();
        // An index outside the mesh's range is recorded with zero indices instead of being looked
        // up: sub-mesh 2 of a mesh with two gives 0. Both counts must be read before the pointer
        // is moved away below.
        record.indexCount = subMesh >= 0 && subMesh < mesh->subMeshCount() ? mesh->GetTriangles(subMesh).size() : 0;
    }
    record.mesh = std::move(mesh);
    record.matrix = matrix;
    record.material = std::move(material);
    record.layer = layer;
    record.subMesh = subMesh;
    record.mainTexture = std::move(mainTexture);
    Current().meshes.push_back(std::move(record));
}

void DebugDraw::Immediate(ImmediateRecord record) { Current().immediate.push_back(std::move(record)); }

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    std::deque<TimedLineRecord>& lines = State().lines;
    // A negative duration counts as zero: at time 10, a duration of -2 expires at 10. Lines()
    // keeps a line whose expiry equals the current time, so it can still be read until game time
    // advances.
    lines.push_back({start, end, color, Time::time() + std::max(duration, 0.0f)});
    while (lines.size() > MaxTimedLines) lines.pop_front();
}

void DebugDraw::SetOverlayColor(const Color& color) { State().overlayColor = color; }

void DebugDraw::SetOverlayMatrix(const Matrix4x4& matrix) { State().overlayMatrix = matrix; }

namespace {

// The shape in the overlay colour and matrix in force.
void AddOverlay(OverlayRecord record) {
    Records& records = Current();
    // Copied by value, so a later change of colour or matrix leaves shapes already recorded alone.
    record.color = records.overlayColor;
    record.matrix = records.overlayMatrix;
    records.overlays.push_back(std::move(record));
}

}  // namespace

void DebugDraw::OverlaySphere(const Vector3& center, float radius) {
    OverlayRecord record;
    record.shape = OverlayRecord::Shape::Sphere;
    record.center = center;
    record.radius = radius;
    AddOverlay(std::move(record));
}

void DebugDraw::OverlayBox(const Vector3& center, const Vector3& size) {
    OverlayRecord record;
    record.shape = OverlayRecord::Shape::Box;
    record.center = center;
    record.size = size;
    AddOverlay(std::move(record));
}

void DebugDraw::OverlayMesh(std::shared_ptr<const Mesh> mesh) {
    OverlayRecord record;
    record.shape = OverlayRecord::Shape::Mesh;
    record.mesh = std::move(mesh);
    AddOverlay(std::move(record));
}

void DebugDraw::Label(const Rect& rect, std::string text) { Current().labels.push_back({rect, std::move(text)}); }

const std::vector<MeshDrawRecord>& DebugDraw::Meshes() { return Current().meshes; }

const std::vector<ImmediateRecord>& DebugDraw::ImmediateShapes() { return Current().immediate; }

std::vector<TimedLineRecord> DebugDraw::Lines() {
    std::vector<TimedLineRecord> alive;
    const float now = Time::time();
    // Expired lines are left out of the returned copy but stay in the deque, where they still
    // count towards MaxTimedLines.
    for (const TimedLineRecord& line : State().lines)
        if (line.until >= now) alive.push_back(line);
    return alive;
}

const std::vector<OverlayRecord>& DebugDraw::Overlays() { return Current().overlays; }

const std::vector<LabelRecord>& DebugDraw::Labels() { return Current().labels; }

std::string DebugDraw::Summary() {
    const Records& records = Current();
    // The line count comes from Lines(), so it covers living lines and not all stored ones.
    return fmt::format("meshes {}, immediate {}, lines {}, overlays {}, labels {}", records.meshes.size(),
                       records.immediate.size(), Lines().size(), records.overlays.size(), records.labels.size());
}

// A fresh object also resets the overlay colour to white, the matrix to its default and the frame
// to -1.
void DebugDraw::Clear() { State() = Records{}; }

}  // namespace tolvan::engine
