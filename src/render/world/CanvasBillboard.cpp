/*
 * Copies the camera's orientation in LateUpdate, then rebuilds the position from the local one
 * stored on waking.
 */
#include "render/world/CanvasBillboard.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void CanvasBillboard::RegisterType() {
    engine::TypeRegistry::Register<CanvasBillboard>("Tolvan.CanvasBillboard")
        .Base<engine::Component>()
        .Field("offsetToCam", &CanvasBillboard::offsetToCam);
}

void CanvasBillboard::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    // Falls back to the current camera when there is no main one; with neither, the canvas keeps
    // its last pose.
    if (camera == nullptr) camera = engine::Camera::current();
    if (camera == nullptr) return;
    const engine::Transform* view = camera->transform();
    transform()->SetRotation(engine::Quaternion::LookRotation(view->forward(), view->up()));
    // Resetting first keeps the offset from adding up: without it, an offset of 0.5 would move the
    // canvas another 0.5 each frame.
    transform()->SetLocalPosition(baseLocalPos);
    transform()->SetPosition(transform()->position() - view->forward() * offsetToCam);
}

}  // namespace tolvan
