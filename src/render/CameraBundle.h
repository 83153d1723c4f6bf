#pragma once

// The pair of cameras a scene kind's camera set-up brings: the main world camera and the UI
// camera. Size, field of view, projection and clip planes always go to both; the pose is
// the main camera's. From construction until Dispose it follows the anti-aliasing setting.

#include <array>

#include "core/events/Delegate.h"
#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "render/CameraMode.h"

namespace tolvan {

class CameraBundle {
public:
    CameraBundle() = default;
    CameraBundle(engine::Camera* mainCamera, engine::Camera* uiCamera);

    // Ends the anti-aliasing subscription and destroys the UI camera's object; the main
    // camera's object goes with its controller.
    void Dispose();

    engine::Camera* MainCamera() const { return mainCamera.Get(); }
    engine::Camera* UiCamera() const { return uiCamera.Get(); }
    engine::Transform* Transform() const;

    void SetOrthographicSize(float size);
    void SetFieldOfView(float fov);
    void SetProjectionMode(CameraProjectionMode mode);
    void SetClippingPlanes(float nearPlane, float farPlane);
    float GetMainCameraSize() const;
    engine::Vector3 Position() const;
    void SetPosition(const engine::Vector3& position);
    engine::Quaternion Rotation() const;
    void SetRotation(const engine::Quaternion& rotation);

    // 0, 2, 4 or 8 samples; anything else is logged and changes nothing.
    void ApplyAASetting(int aaLevel);

    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::Camera> uiCamera;

private:
    template <typename F>
    void ForBoth(F&& apply);

    Delegate<int> aaHandler;
};

}  // namespace tolvan
