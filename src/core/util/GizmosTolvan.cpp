/*
 * Breaks a flat circle into line segments and hands them to a sink; the sink and the current
 * colour are statics shared by all callers.
 */
#include "core/util/GizmosTolvan.h"

#include "core/util/ExtensionMethods.h"

namespace tolvan {

engine::Color& GizmosTolvan::color() {
    static engine::Color current{1.0f, 1.0f, 1.0f, 1.0f};
    return current;
}

GizmosTolvan::LineSink& GizmosTolvan::sink() {
    static LineSink lines;
    return lines;
}

void GizmosTolvan::DrawFlatCircle(const engine::Vector3& position, float radius) {
    if (!sink()) return;
    // 3.6 degrees in radians. 100 steps make 360 degrees, so this must change together with
    // FlatCircleSegments.
    constexpr float kStep = 3.6f * 0.017453292f;
    for (int i = 0; i < FlatCircleSegments; ++i) {
        // The modulo joins segment 99 back to point 0, closing the circle exactly.
        const int next = (i + 1) % FlatCircleSegments;
        sink()(position + ExtensionMethods::RadianToVector3(static_cast<float>(i) * kStep, radius),
               position + ExtensionMethods::RadianToVector3(static_cast<float>(next) * kStep, radius), color());
    }
}

void GizmosTolvan::DrawFlatCircle(const engine::Vector3& position, float radius, const engine::Color& drawColor) {
    const engine::Color previous = color();
    color() = drawColor;
    DrawFlatCircle(position, radius);
    color() = previous;
}

}  // namespace tolvan
