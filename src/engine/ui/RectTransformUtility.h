#pragma once

// Conversions between screen points and rect transforms. Screen-space canvases place their
// elements in screen pixels (Canvas.h), so the screen point is cast along +Z onto the
// rectangle's plane. A camera-mode canvas fills the screen the same way; world-space canvases
// need a camera conversion and are not hit without one.

#include "engine/math/Math.h"

namespace tolvan::engine {

class RectTransform;

class RectTransformUtility {
public:
    // The point on the rectangle's plane under `screenPoint`, in the rectangle's local space;
    // false when the plane is edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint);
    // Screen pixels of a world point on a screen-space canvas.
    static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return Vector2(worldPoint.x, worldPoint.y); }
    // The screen point at the centre of the rectangle (where a tap on it lands).
    static Vector2 ScreenCenter(const RectTransform* rect);
    // A world point expressed in another rectangle's local space (world to canvas).
    static Vector2 WorldToLocalPoint(const RectTransform* rect, const Vector3& worldPoint);
};

}  // namespace tolvan::engine
