#include "render/GroundPlane.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"

namespace tolvan {

std::optional<engine::Vector2> GroundPlane::ScreenPosToZeroLevelPos(const engine::Camera* cam,
                                                                    const engine::Vector2& ssPos) {
    if (cam == nullptr) return engine::Vector2(0.0f, 0.0f);
    const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(ssPos.x, ssPos.y, 0.0f));
    const engine::Vector3 direction = ray.direction.normalized();
    // Only a ray that points down meets the ground plane; h / cos(a) of any other lies
    // behind the camera or at infinity.
    if (!(direction.y < 0.0f)) return std::nullopt;
    const float h = ray.origin.y;
    const float a = engine::Vector3::Angle(engine::Vector3(0.0f, -1.0f, 0.0f), direction);
    const engine::Vector3 point = ray.GetPoint(h / std::cos(a * 0.017453292f));
    return engine::Vector2(point.x, point.z);
}

std::optional<engine::Vector2> GroundPlane::CameraLookAtPointOnGround(const engine::Camera* cam) {
    return ScreenPosToZeroLevelPos(cam, engine::Vector2(static_cast<float>(engine::Screen::Width()) * 0.5f,
                                                        static_cast<float>(engine::Screen::Height()) * 0.5f));
}

}  // namespace tolvan
