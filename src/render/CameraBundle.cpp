/*
 * Applies each setting through a pair of weak camera handles, so a camera that has gone is
 * skipped. Lens settings go through ForBoth, while position and rotation go through Transform,
 * which is null once the main camera is gone. The constructor subscribes an anti-aliasing handler
 * to the game settings, and Dispose must run to remove it, since no destructor does.
 */
#include "render/CameraBundle.h"

#include "core/Game.h"
#include "core/GameSettings.h"
#include "engine/app/Log.h"
#include "engine/camera/QualitySettings.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

CameraBundle::CameraBundle(engine::Camera* main, engine::Camera* ui) : mainCamera(main), uiCamera(ui) {
    // The handler holds the camera, not the bundle: the bundle is a value that is copied.
    const engine::Handle<engine::Camera> camera(main);
    // Kept in the member before it is registered, because Dispose needs the same delegate to
    // unsubscribe.
    aaHandler = Delegate<int>([camera](int level) {
        // A default bundle has no handler of its own, so this temporary adds no subscription; its
        // UI handle stays empty.
        CameraBundle target;
        target.mainCamera = camera;
        target.ApplyAASetting(level);
    });
    Game::Settings().GfxAALevel.AddChangeHandlerAndExecute(aaHandler);
}

void CameraBundle::Dispose() {
    if (aaHandler) Game::Settings().GfxAALevel.RemoveHandler(aaHandler);
    aaHandler = Delegate<int>();
    // The UI camera may sit on the main camera's object; that object is not ours to destroy.
    if (engine::Camera* ui = uiCamera.Get()) {
        // Both handles are still needed for this comparison, so they are reset only afterwards.
        // With the main camera already gone, the UI object is destroyed without comparing.
        if (!mainCamera || mainCamera->gameObject() != ui->gameObject()) engine::Object::Destroy(ui->gameObject());
    }
    mainCamera.Reset();
    uiCamera.Reset();
}

template <typename F>
void CameraBundle::ForBoth(F&& apply) {
    if (engine::Camera* main = mainCamera.Get()) apply(*main);
    // When one camera fills both roles, the setting is applied once, not twice.
    if (engine::Camera* ui = uiCamera.Get(); ui != nullptr && ui != mainCamera.Get()) apply(*ui);
}

engine::Transform* CameraBundle::Transform() const {
    engine::Camera* main = mainCamera.Get();
    return main != nullptr ? main->transform() : nullptr;
}

void CameraBundle::SetOrthographicSize(float size) {
    ForBoth([size](engine::Camera& c) { c.SetOrthographicSize(size); });
}

void CameraBundle::SetFieldOfView(float fov) {
    ForBoth([fov](engine::Camera& c) { c.SetFieldOfView(fov); });
}

void CameraBundle::SetProjectionMode(CameraProjectionMode mode) {
    const bool orthographic = mode == CameraProjectionMode::Orthographic;
    ForBoth([orthographic](engine::Camera& c) { c.SetOrthographic(orthographic); });
}

void CameraBundle::SetClippingPlanes(float nearPlane, float farPlane) {
    ForBoth([&](engine::Camera& c) {
        c.SetNearClipPlane(nearPlane);
        c.SetFarClipPlane(farPlane);
    });
}

float CameraBundle::GetMainCameraSize() const {
    const engine::Camera* main = mainCamera.Get();
    // Without a main camera the size reads as 0, just as Position falls back to zero and Rotation
    // to identity.
    return main != nullptr ? main->orthographicSize() : 0.0f;
}

engine::Vector3 CameraBundle::Position() const {
    const engine::Transform* t = Transform();
    return t != nullptr ? t->position() : engine::Vector3::zero;
}

void CameraBundle::SetPosition(const engine::Vector3& position) {
    if (engine::Transform* t = Transform()) t->SetPosition(position);
}

engine::Quaternion CameraBundle::Rotation() const {
    const engine::Transform* t = Transform();
    return t != nullptr ? t->rotation() : engine::Quaternion::identity;
}

void CameraBundle::SetRotation(const engine::Quaternion& rotation) {
    if (engine::Transform* t = Transform()) t->SetRotation(rotation);
}

void CameraBundle::ApplyAASetting(int aaLevel) {
    // The check comes before any change: 4 passes, while 3 is logged and leaves both the quality
    // setting and the camera flag alone.
    if (aaLevel != 0 && aaLevel != 2 && aaLevel != 4 && aaLevel != 8) {
        engine::Debug::LogError("Invalid AntiAliasing level given");
        return;
    }
    engine::QualitySettings::SetAntiAliasing(aaLevel);
    if (engine::Camera* main = mainCamera.Get()) main->allowMSAA = aaLevel != 0;
}

}  // namespace tolvan
