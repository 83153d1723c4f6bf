#pragma once

// RectTransform: a Transform that places a rectangle relative to its parent's rectangle.
//
// The rectangle's anchors are fractions of the parent rectangle (anchorMin..anchorMax); its
// size is the anchors' span of the parent plus sizeDelta; anchoredPosition is the pivot's
// offset from the anchor reference point (the anchors' rectangle sampled at the pivot). The
// local position is derived from these and kept in step: changing a rectangle re-places its
// children so that their anchored positions stay what they were. A rect transform whose
// parent has none (a root canvas) measures its anchors against an empty parent rectangle.
// Registered as "Engine.RectTransform".

#include <array>

#include "engine/math/Transform.h"

namespace tolvan::engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform();
    RectTransform(const RectTransform& other);

    // The transform as a RectTransform, or null. Cheaper than a dynamic cast when it is
    // exactly one (the layout asks for parents and children thousands of times a rebuild).
    static RectTransform* Of(Transform* transform);
    static const RectTransform* Of(const Transform* transform);
    RectTransform& operator=(const RectTransform& other);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // From the current local position.
    Vector2 anchoredPosition() const;
    void SetAnchorMin(const Vector2& value);
    void SetAnchorMax(const Vector2& value);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& value);
    void SetSizeDelta(const Vector2& value);
    void SetAnchoredPosition(const Vector2& value);

    // In local space: (-pivot * size, size).
    Rect rect() const;
    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends of the axis to one parent edge and places the rectangle `inset` from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // The same without changing the size along that axis.
    void SetInsetFromParentEdge(Edge edge, float inset);

    // Re-derives the local position from the anchored values (and the children's from theirs),
    // for use after the parent rectangle changed by other means.
    void RefreshPlacement();

private:
    friend class Canvas;
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    template <typename F>
    void ChangeGeometry(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace tolvan::engine
