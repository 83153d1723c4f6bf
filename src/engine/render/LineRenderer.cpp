/*
 * Stores a polyline's points and derives its bounds from them. Both setters that take point values
 * check for finite coordinates before they write, so PointBounds can build its box without
 * checking again. PointBounds works in whatever space the points are in, and the two public bounds
 * methods decide whether a matrix is needed to reach the space asked for.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/math/Transform.h"

namespace tolvan::engine {

namespace {
bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Debug::LogErrorFormat("LineRenderer of {}: a count of {} points is refused", name(), count);
        return;
    }
    positions_.resize(static_cast<std::size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogErrorFormat("LineRenderer of {}: point {} of {} does not exist", name(), index, positionCount());
        return Vector3();
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogErrorFormat("LineRenderer of {}: point {} of {} does not exist", name(), index, positionCount());
        return;
    }
    if (!IsFinite(position)) {
        Debug::LogErrorFormat("LineRenderer of {}: point {} is not finite; it keeps its place", name(), index);
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

bool LineRenderer::SetPositions(std::vector<Vector3> positions) {
    // The check runs before the move, so a refused list leaves positions_ untouched; an empty list
    // passes and empties the line.
    if (!std::all_of(positions.begin(), positions.end(), IsFinite)) {
        Debug::LogErrorFormat("LineRenderer of {}: a point is not finite; the line keeps its points", name());
        return false;
    }
    positions_ = std::move(positions);
    return true;
}

// Needs at least one point, since it starts from front(); both callers return early on an empty
// line.
Bounds LineRenderer::PointBounds() const {
    Bounds box(positions_.front(), Vector3());
    for (const Vector3& p : positions_) box.Encapsulate(p);
    // Signs are dropped so that a negative width still grows the box: widths 0.2 and -0.5 with a
    // multiplier of 2 give 1.0.
    const float width = std::max(std::abs(startWidth), std::abs(endWidth)) * std::abs(widthMultiplier);
    if (std::isfinite(width)) box.Expand(width);
    return box;
}

Bounds LineRenderer::localBounds() const {
    if (positions_.empty()) return Bounds();
    if (!useWorldSpace) return PointBounds();
    return WorldBoundsOf(PointBounds(), transform()->worldToLocalMatrix());
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), Vector3());
    if (useWorldSpace) return PointBounds();
    return WorldBoundsOf(PointBounds(), transform()->localToWorldMatrix());
}

}  // namespace tolvan::engine
