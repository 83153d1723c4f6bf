/*
 * Aims the object along a constant view direction by looking at a point one unit ahead of its own
 * position.
 */
#include "render/world/Billboard.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

const engine::Quaternion Billboard::MainCameraRotation = engine::Quaternion::Euler(38.0f, 45.0f, 0.0f);

void Billboard::RegisterType() {
    engine::TypeRegistry::Register<Billboard>("Tolvan.Billboard")
        .Base<engine::Component>()
        .Field("RotateAroundYOnly", &Billboard::RotateAroundYOnly);
}

void Billboard::UpdateBillboard() {
    const engine::Vector3 position = transform()->position();
    engine::Vector3 target = position + MainCameraRotation * engine::Vector3(0.0f, 0.0f, 1.0f);
    // Levelling the target with the object removes the tilt, leaving only the turn about the
    // vertical axis.
    if (RotateAroundYOnly) target.y = position.y;
    transform()->LookAt(target);
}

}  // namespace tolvan
