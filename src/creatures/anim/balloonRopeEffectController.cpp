/*
 * Draws a two-point line from this object to its transform parent; Start prepares the line
 * renderer whose ends Update moves each frame.
 */
#include "creatures/anim/balloonRopeEffectController.h"

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void balloonRopeEffectController::Start() {
    engine::LineRenderer* line = gameObject()->GetOrAddComponent<engine::LineRenderer>();
    line->startWidth = RopeWidth;
    line->endWidth = RopeWidth;
    line->SetPositionCount(2);
    lineRenderer = engine::Handle<engine::LineRenderer>(line);
}

void balloonRopeEffectController::Update() {
    engine::LineRenderer* line = lineRenderer.Get();
    engine::Transform* anchor = transform()->parent();
    // While the object has no parent, the line keeps its last two points.
    if (line == nullptr || anchor == nullptr) return;
    line->SetPosition(0, transform()->position());
    line->SetPosition(1, anchor->position());
}

}  // namespace tolvan
