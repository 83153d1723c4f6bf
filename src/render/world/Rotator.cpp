/*
 * Each Update multiplies a small turn onto the right of the current rotation, which makes the axis
 * local; scaling by frame time keeps the speed steady, so Speed 100 over 0.02 s turns 2 degrees.
 */
#include "render/world/Rotator.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

void Rotator::RegisterType() {
    engine::TypeRegistry::Register<Rotator>("Tolvan.Rotator")
        .Base<engine::Component>()
        .Field("UpdateInEditorMode", &Rotator::UpdateInEditorMode)
        .Field("RotationAxis", &Rotator::RotationAxis)
        .Field("Speed", &Rotator::Speed);
}

void Rotator::UpdateRotation() {
    const float degrees = Speed * engine::Time::deltaTime();
    transform()->SetRotation(transform()->rotation() * engine::Quaternion::AngleAxis(degrees, RotationAxis));
}

}  // namespace tolvan
