#pragma once

// Turns a preview model about its vertical axis by dragging across the panel: a drag over
// the whole panel width to the right turns it by -360 degrees.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace tolvan {

class PanelRotation : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    static void RegisterType();

    engine::Handle<engine::GameObject> rotatingObject;

    void Start() override;
    void SetRotatingObject(engine::GameObject* model);
    void SetAngle(float angle);
    void Snapshot() { curRotationAngle = newAngle; }
    float angle() const { return newAngle; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData&) override {}

private:
    void Apply();

    float curRotationAngle = 0.0f;
    float newAngle = 0.0f;
    engine::Quaternion startRotation_ = engine::Quaternion::identity;
    engine::Vector2 startPos_;
};

}  // namespace tolvan
