/*
 * Converts between screen pixels, world positions and a rectangle's local space. Both hit tests
 * rest on one ray and plane intersection whose result is brought into local space, so a rotated or
 * scaled rectangle is still compared with its plain rect(). No state is kept, and a null rectangle
 * gives a miss or a fallback point.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
    if (rect == nullptr) return false;
    const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    const Vector3 direction(0.0f, 0.0f, 1.0f);
    const Vector3 normal = rect->rotation() * Vector3::forward;
    const float denominator = Vector3::Dot(direction, normal);
    // A plane parallel to the ray would divide by almost zero; localPoint is left unwritten on
    // this path.
    if (std::fabs(denominator) < 1e-6f) return false;
    const float t = Vector3::Dot(rect->position() - origin, normal) / denominator;
    const Vector3 hit = origin + direction * t;
    const Vector3 local = rect->InverseTransformPoint(hit);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    const Rect r = rect->rect();
    // Borders count as inside, so two rectangles sharing an edge both contain a point on it.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform* rect) {
    if (rect == nullptr) return Vector2(0.0f, 0.0f);
    // The centre differs from the pivot: with pivot (0, 0) and size 100 x 40 it is local (50, 20).
    const Vector2 c = rect->rect().center();
    const Vector3 world = rect->TransformPoint(Vector3(c.x, c.y, 0.0f));
    return WorldToScreenPoint(world);
}

Vector2 RectTransformUtility::WorldToLocalPoint(const RectTransform* rect, const Vector3& worldPoint) {
    if (rect == nullptr) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 local = rect->InverseTransformPoint(worldPoint);
    return Vector2(local.x, local.y);
}

}  // namespace tolvan::engine
