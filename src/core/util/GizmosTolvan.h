#pragma once

// Gizmo drawing of the scene editor. The client has no scene view: its lines go to a sink
// that the authoring tools (and tests) set, and nowhere while none is set.

#include <functional>

#include "engine/math/Math.h"

namespace tolvan {

class GizmosTolvan {
public:
    using LineSink = std::function<void(const engine::Vector3& from, const engine::Vector3& to, const engine::Color&)>;

    static constexpr int FlatCircleSegments = 100;

    // A circle in the horizontal plane through `position`, as 100 straight segments, in the
    // current gizmo colour.
    static void DrawFlatCircle(const engine::Vector3& position, float radius);
    // The same in `color`; the gizmo colour is restored afterwards.
    static void DrawFlatCircle(const engine::Vector3& position, float radius, const engine::Color& color);

    static engine::Color& color();
    static LineSink& sink();
};

}  // namespace tolvan
