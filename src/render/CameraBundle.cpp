#include "render/CameraBundle.h"

#include "engine/scene/GameObject.h"

namespace tolvan {

CameraBundle::CameraBundle(engine::Camera* mainCamera, engine::Camera* uiCamera)
    : MainCamera(mainCamera), UiCamera(uiCamera) {}

void CameraBundle::Dispose() {
    // The UI camera may sit on the main camera's object; that object is not ours to destroy.
    if (engine::Camera* ui = UiCamera.Get()) {
        if (!MainCamera || MainCamera->gameObject() != ui->gameObject()) engine::Object::Destroy(ui->gameObject());
    }
    MainCamera.Reset();
    UiCamera.Reset();
}

}  // namespace tolvan
