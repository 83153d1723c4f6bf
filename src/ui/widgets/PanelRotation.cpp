/*
 * Turns a model by horizontal dragging, with each new angle going through SetAngle and Apply.
 * OnBeginDrag stores the pointer position and the angle at that moment, and OnDrag computes from
 * those two rather than from the previous event, so rounding does not add up over a long drag.
 */
#include "ui/widgets/PanelRotation.h"

#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace tolvan {

void PanelRotation::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<PanelRotation>("Tolvan.PanelRotation")
            .Base<engine::Component>()
            .Field("rotatingObject", &PanelRotation::rotatingObject);
        return true;
    }();
    (void)registered;
}

void PanelRotation::Start() {
    if (engine::GameObject* model = rotatingObject.Get()) SetRotatingObject(model);
}

void PanelRotation::SetRotatingObject(engine::GameObject* model) {
    rotatingObject = engine::Handle<engine::GameObject>(model);
    // Captured before Apply overwrites the rotation; the model's own turn about y is dropped, as
    // Apply puts newAngle in its place.
    if (model) startRotation_ = model->transform()->localRotation();
    Apply();
}

void PanelRotation::SetAngle(float angle) {
    newAngle = angle;
    Apply();
}

void PanelRotation::OnBeginDrag(engine::PointerEventData& data) {
    startPos_ = data.position;
    curRotationAngle = newAngle;
}

void PanelRotation::OnDrag(engine::PointerEventData& data) {
    const auto* panel = dynamic_cast<const engine::RectTransform*>(transform());
    const float width = panel ? panel->rect().width : 0.0f;
    // A panel of no width has no drag distance to turn by.
    if (!(width > 0.0f)) return;
    // On a panel 400 wide, a drag of 100 to the right from angle 30 gives 30 + 0.25 * -360 = -60.
    SetAngle(curRotationAngle + (data.position.x - startPos_.x) / width * -360.0f);
}

void PanelRotation::Apply() {
    engine::GameObject* model = rotatingObject.Get();
    if (!model) return;
    // The start rotation's tilt about x and z stays; the turn about the vertical axis is the angle.
    const engine::Vector3 euler = startRotation_.eulerAngles();
    model->transform()->SetLocalRotation(engine::Quaternion::Euler(euler.x, newAngle, euler.z));
}

}  // namespace tolvan
