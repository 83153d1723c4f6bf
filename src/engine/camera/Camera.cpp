#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/camera/QualitySettings.h"
#include "engine/math/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace tolvan::engine {

namespace {

std::vector<CameraRenderRequest>& Requests() {
    static std::vector<CameraRenderRequest> requests;
    return requests;
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool SetFinite(float& field, float value, const Camera& camera, const char* what) {
    if (std::isfinite(value)) {
        field = value;
        return true;
    }
    Debug::LogErrorFormat("Camera {}: a {} that is not finite is refused", camera.name(), what);
    return false;
}

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : GameObject::FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : GameObject::FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::SetOrthographicSize(float value) { SetFinite(orthographicSize_, value, *this, "orthographic size"); }

void Camera::SetFieldOfView(float degrees) {
    if (SetFinite(fieldOfView_, degrees, *this, "field of view"))
        fieldOfView_ = std::clamp(fieldOfView_, 0.00001f, 179.0f);
}

void Camera::SetNearClipPlane(float value) { SetFinite(near_, value, *this, "near clip plane"); }
void Camera::SetFarClipPlane(float value) { SetFinite(far_, value, *this, "far clip plane"); }

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetAspect(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogErrorFormat("Camera {}: an aspect of {} is refused", name(), value);
        return;
    }
    aspect_ = value;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::Width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::Height(); }

int Camera::msaaSamples() const {
    if (!allowMSAA) return 1;
    if (targetTexture) return targetTexture->antiAliasing();
    return std::max(1, QualitySettings::antiAliasing());
}

Vector3 Camera::position() const { return transform()->position(); }
Quaternion Camera::rotation() const { return transform()->rotation(); }

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::cameraToWorldMatrix() const { return Matrix4x4::TRS(position(), rotation(), Vector3(1, 1, 1)); }

std::optional<Vector2> Camera::HalfExtents(const char* what) const {
    const float a = aspect();
    const char* problem = nullptr;
    const Quaternion turn = rotation();
    if (!IsFinite(position()) || !std::isfinite(turn.x) || !std::isfinite(turn.y) || !std::isfinite(turn.z) ||
        !std::isfinite(turn.w))
        problem = "the camera's placement is not finite";
    else if (!(a > 0.0f) || !std::isfinite(a)) problem = "the aspect is not positive";
    else if (!(far_ > near_)) problem = "the far clip plane is not beyond the near one";
    else if (!orthographic_ && !(near_ > 0.0f)) problem = "the near clip plane is not in front of the camera";
    else if (orthographic_ && !(orthographicSize_ > 0.0f)) problem = "the orthographic size is not positive";
    if (problem != nullptr) {
        Debug::LogErrorFormat("Camera {}: {} has no answer: {}", name(), what, problem);
        return std::nullopt;
    }
    if (orthographic_) return Vector2(orthographicSize_ * a, orthographicSize_);
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return Vector2(tanHalf * a, tanHalf);
}

bool Camera::Finite(const Vector3& point, const char* what) const {
    if (IsFinite(point)) return true;
    Debug::LogErrorFormat("Camera {}: {} of a point that is not finite ({}, {}, {})", name(), what, point.x, point.y,
                          point.z);
    return false;
}

Matrix4x4 Camera::projectionMatrix() const {
    const auto half = HalfExtents("projectionMatrix");
    if (!half) return Matrix4x4::identity;
    if (orthographic_) return Matrix4x4(glm::orthoLH_NO(-half->x, half->x, -half->y, half->y, near_, far_));
    return Matrix4x4(glm::perspectiveLH_NO(fieldOfView_ * Mathf::Deg2Rad, aspect(), near_, far_));
}

Vector3 Camera::ViewPointAt(const Vector3& viewport, const Vector2& half) const {
    const float scale = orthographic_ ? 1.0f : viewport.z;
    return Vector3((viewport.x * 2.0f - 1.0f) * half.x * scale, (viewport.y * 2.0f - 1.0f) * half.y * scale,
                   viewport.z);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    if (!Finite(world, "WorldToViewportPoint")) return Vector3();
    const auto half = HalfExtents("WorldToViewportPoint");
    if (!half) return Vector3();
    const Vector3 view = Quaternion::Inverse(rotation()) * (world - position());
    const float scale = orthographic_ ? 1.0f : view.z;
    if (scale == 0.0f) return Vector3();
    return Vector3(0.5f + 0.5f * view.x / (half->x * scale), 0.5f + 0.5f * view.y / (half->y * scale), view.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    if (!Finite(viewport, "ViewportToWorldPoint")) return Vector3();
    const auto half = HalfExtents("ViewportToWorldPoint");
    if (!half) return Vector3();
    return position() + rotation() * ViewPointAt(viewport, *half);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    if (!Finite(screen, "ScreenToWorldPoint")) return Vector3();
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return Vector3(screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return Vector3(viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
                   viewport.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    if (!Finite(screen, "ScreenPointToRay")) return Ray(position(), Vector3());
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    if (!Finite(viewport, "ViewportPointToRay")) return Ray(position(), Vector3());
    const auto half = HalfExtents("ViewportPointToRay");
    if (!half) return Ray(position(), Vector3());
    const Vector3 nearPoint = ViewPointAt(Vector3(viewport.x, viewport.y, near_), *half);
    const Quaternion turn = rotation();
    const Vector3 direction = orthographic_ ? Vector3(0, 0, 1) : nearPoint;
    return Ray(position() + turn * nearPoint, turn * direction);
}

void Camera::Render() {
    if (targetTexture) {
        targetTexture->Create();
        SoftwareRasterizer::Render(*this, *targetTexture);
    }
    auto& requests = Requests();
    // A game that renders every frame would otherwise grow the record without end.
    if (requests.size() >= MaxRecordedRenderRequests) requests.erase(requests.begin());
    requests.push_back({Handle<Camera>(this), targetTexture, Time::frameCount()});
}

const std::vector<CameraRenderRequest>& Camera::renderRequests() { return Requests(); }
void Camera::ClearRenderRequests() { Requests().clear(); }

}  // namespace tolvan::engine
