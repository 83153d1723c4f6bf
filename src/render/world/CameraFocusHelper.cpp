/*
 * Slides its object along one horizontal axis in each Update, measuring the followed object's
 * distance along that axis and correcting it to the wanted share of the view width.
 */
#include "render/world/CameraFocusHelper.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void CameraFocusHelper::RegisterType() {
    engine::TypeRegistry::Register<CameraFocusHelper>("Tolvan.CameraFocusHelper")
        .Base<engine::Component>()
        .Field("cam", &CameraFocusHelper::cam)
        .Field("keepThisInFocus", &CameraFocusHelper::keepThisInFocus)
        .Field("horizontalOffset", &CameraFocusHelper::horizontalOffset);
}

void CameraFocusHelper::Update() {
    const engine::Camera* camera = cam.Get();
    const engine::GameObject* followed = keepThisInFocus.Get();
    if (camera == nullptr || followed == nullptr) return;
    const engine::Vector3 toFollowed = followed->transform()->position() - transform()->position();
    const engine::Vector3 offset(toFollowed.x, 0.0f, toFollowed.z);
    const engine::Vector3 right = transform()->right();
    // The vertical part is dropped before normalising, so the move keeps the object's height and
    // distances along it are true ground units.
    const engine::Vector3 left = engine::Vector3(-right.x, 0.0f, -right.z).normalized();
    // Straight up or down the object has no left on the ground to move along.
    if (left.sqrMagnitude() == 0.0f) return;
    const float alongLeft = engine::Vector3::Dot(offset, left);
    // The orthographic size is half the view's height, hence the doubling before the aspect ratio
    // turns it into a width.
    const float viewWidth = 2.0f * camera->orthographicSize() * camera->aspect();
    // With size 5 and aspect 2 the width is 20, and an offset of 0.25 is 5 units. A followed
    // object 3 to the left makes this one move 8 left, which leaves the other 5 to its right.
    transform()->SetPosition(transform()->position() + left * (alongLeft + viewWidth * horizontalOffset));
}

}  // namespace tolvan
