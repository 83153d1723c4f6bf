#pragma once

// LineRenderer: a polyline as data. Points are in world space with useWorldSpace, else in
// the object's space. The bounds hold every point, grown by the widest width. A point that is
// not finite is refused with an error, so the line never holds one.

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

namespace tolvan::engine {

class LineRenderer : public Renderer {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool useWorldSpace = true;
    bool loop = false;

    LineRenderer() = default;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin; negative counts are refused with an error.
    void SetPositionCount(int count);
    // Index outside the points: an error, and the origin for GetPosition.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // Replaces every point; refused whole when one is not finite.
    bool SetPositions(std::vector<Vector3> positions);

    Bounds bounds() const override;
    Bounds localBounds() const override;

private:
    Bounds PointBounds() const;

    std::vector<Vector3> positions_;
};

}  // namespace tolvan::engine
