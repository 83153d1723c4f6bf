/*
 * Registers the staging component's fields for the scene system and copies a staged shot into
 * parameters held relative to the subject, so the shot can be replayed around a subject standing
 * elsewhere.
 */
#include "render/DirectorModeCameraSetup.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void DirectorModeCameraSetup::RegisterType() {
    using S = DirectorModeCameraSetup;
    engine::TypeRegistry::Register<S>("Tolvan.DirectorModeCameraSetup")
        .Base<engine::Component>()
        .Field("GameCameraParameters", &S::GameCameraParameters)
        .Field("DirectorModeCameraParameters", &S::DirectorModeCameraParameters)
        .Field("Camera", &S::Camera)
        .Field("InteractionObject", &S::InteractionObject)
        .Field("Player", &S::Player);
}

void DirectorModeCameraParameters::InjectParameters(const DirectorModeCameraSetup& setup) {
    const engine::Camera* camera = setup.Camera.Get();
    const engine::Transform* subject = setup.InteractionObject.Get();
    const engine::Transform* player = setup.Player.Get();
    // Nothing has been written yet, so without a camera or a subject the shot keeps its earlier
    // values whole.
    if (camera == nullptr || subject == nullptr) return;
    CameraSize = camera->orthographicSize();
    // A camera at (10, 8, 0) and a subject at (4, 0, 0) give the offset (6, 8, 0).
    CameraOffset = camera->position() - subject->position();
    CameraRotation = camera->rotation().eulerAngles();
    InteractionObjectRotation = subject->eulerAngles();
    // The farmer is optional: without one, PlayerOffset and PlayerRotation keep their earlier
    // values.
    if (player == nullptr) return;
    PlayerOffset = player->position() - subject->position();
    PlayerRotation = player->eulerAngles();
}

}  // namespace tolvan
