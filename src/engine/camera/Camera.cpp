/*
 * Turns camera settings and a transform into projections, point conversions and rays, and drives
 * each frame's render hooks. The conversions share one gate, HalfExtents, which either yields the
 * view's half size or logs why there is none. Enabling a camera puts it in a shared list;
 * RenderFrame takes the active ones from it by depth and runs RenderOne for each. Hooks are
 * foreign code that may destroy or disable objects, so the frame path holds handles and checks
 * them again after hooks have run. Explicit Render calls are recorded separately from frames.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/camera/QualitySettings.h"
#include "engine/camera/internal/Frustum.h"
#include "engine/math/Transform.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/internal/World.h"
#include "engine/time/FrameHooks.h"
#include "engine/time/Time.h"

namespace tolvan::engine {

namespace {

std::vector<CameraRenderRequest>& Requests() {
    static std::vector<CameraRenderRequest> requests;
    return requests;
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Writes the field only when the value is finite, so a refused NaN or infinity leaves the old
// setting in force. The result tells SetFieldOfView whether there is a new value to clamp.
bool SetFinite(float& field, float value, const Camera& camera, const char* what) {
    if (std::isfinite(value)) {
        field = value;
        return true;
    }
    Debug::LogErrorFormat("Camera {}: a {} that is not finite is refused", camera.name(), what);
    return false;
}

}  // namespace

// The cheap pass over the enabled list is enough for zero or one match. With two or more, the
// list's enabling order is not hierarchy order, so the world is walked instead.
Camera* Camera::main() {
    Camera* found = nullptr;
    int tagged = 0;
    for (Camera* camera : enabled_) {
        if (!camera->isActiveAndEnabled() || !camera->CompareTag("MainCamera")) continue;
        found = camera;
        ++tagged;
    }
    if (tagged <= 1) return found;
    // Several: the first in hierarchy order, which only a walk of the world knows.
    for (Camera* camera : GameObject::FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : enabled_)
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    // This sort is not stable, which does no harm while the depths differ. Once sorted, equal
    // depths are neighbours, so adjacent_find detects every tie; with a tie the list is rebuilt in
    // hierarchy order and sorted stably. Depths 0, 1, 2 return early, while 0, 1, 1 take the walk.
    std::sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    const bool equalDepths =
        std::adjacent_find(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth == b->depth; }) !=
        cameras.end();
    if (!equalDepths) return cameras;
    // Equal depths keep hierarchy order, which only a walk of the world knows.
    cameras.clear();
    for (Camera* camera : GameObject::FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::SetOrthographicSize(float value) { SetFinite(orthographicSize_, value, *this, "orthographic size"); }

// The clamp runs after the finite check because clamping would not remove a NaN. 200 becomes 179
// and -5 becomes 0.00001. HalfExtents relies on this range: it does not test the angle itself, and
// the tangent of half of it stays positive and finite.
void Camera::SetFieldOfView(float degrees) {
    if (SetFinite(fieldOfView_, degrees, *this, "field of view"))
        fieldOfView_ = std::clamp(fieldOfView_, 0.00001f, 179.0f);
}

// The planes are not compared with each other here, so they can be set in either order.
// HalfExtents refuses a bad pair when a projection is asked for.
void Camera::SetNearClipPlane(float value) { SetFinite(near_, value, *this, "near clip plane"); }
void Camera::SetFarClipPlane(float value) { SetFinite(far_, value, *this, "far clip plane"); }

// Without a set aspect the ratio is worked out on each call, so it follows a change of target or
// screen size: 1920 by 1080 gives about 1.778. The casts come before the division because an
// integer one would give 1.
float Camera::aspect() const {
    if (aspect_) return *aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetAspect(float value) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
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
    // A global setting of 0 samples still means one sample per pixel.
    return std::max(1, QualitySettings::antiAliasing());
}

Vector3 Camera::position() const { return transform()->position(); }
Quaternion Camera::rotation() const { return transform()->rotation(); }

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

// The scale is fixed at one, so a scaled camera object does not stretch view space and view depth
// stays in world units.
Matrix4x4 Camera::cameraToWorldMatrix() const { return Matrix4x4::TRS(position(), rotation(), Vector3(1, 1, 1)); }

// The checks form one chain, so the first problem found is the one logged. The negated comparisons
// also catch NaN. An orthographic camera may have a near plane at zero or behind it; a perspective
// one may not, as its rays and depth mapping need a positive near distance.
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
    // At depth 1 the half height is the tangent of half the vertical angle. With 60 degrees and an
    // aspect of 2 the result is about (1.155, 0.577).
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
    // The perspective branch uses this only as a check, since glm works out the extents from the
    // angle itself; the orthographic one uses the values as its box.
    const auto half = HalfExtents("projectionMatrix");
    if (!half) return Matrix4x4::identity;
    if (orthographic_) return Matrix4x4(glm::orthoLH_NO(-half->x, half->x, -half->y, half->y, near_, far_));
    return Matrix4x4(glm::perspectiveLH_NO(fieldOfView_ * Mathf::Deg2Rad, aspect(), near_, far_));
}

// Maps 0..1 to -1..1, then scales by the half extents. A perspective view widens with depth, hence
// the factor z; an orthographic one does not. With half extents (1, 1), viewport (0.75, 0.5) at
// depth 4 gives (2, 0, 4) in perspective and (0.5, 0, 4) in orthographic.
Vector3 Camera::ViewPointAt(const Vector3& viewport, const Vector2& half) const {
    const float scale = orthographic_ ? 1.0f : viewport.z;
    return Vector3((viewport.x * 2.0f - 1.0f) * half.x * scale, (viewport.y * 2.0f - 1.0f) * half.y * scale,
                   viewport.z);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    if (!Finite(world, "WorldToViewportPoint")) return Vector3();
    const auto half = HalfExtents("WorldToViewportPoint");
    if (!half) return Vector3();
    // Undoing the position and then the rotation gives the view-space point, without building and
    // inverting a matrix.
    const Vector3 view = Quaternion::Inverse(rotation()) * (world - position());
    const float scale = orthographic_ ? 1.0f : view.z;
    // Reached with zero only in perspective, for a point in the camera's plane; it must come
    // before the division below. A point behind the camera does get an answer, mirrored about the
    // centre: with half extents (1, 1), view point (2, 0, -4) gives x = 0.25. Callers tell it
    // apart by the negative z.
    if (scale == 0.0f) return Vector3();
    return Vector3(0.5f + 0.5f * view.x / (half->x * scale), 0.5f + 0.5f * view.y / (half->y * scale), view.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    // The zero vector of a failed conversion stays zero when scaled to pixels, so failure looks
    // the same in both spaces.
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    if (!Finite(viewport, "ViewportToWorldPoint")) return Vector3();
    const auto half = HalfExtents("ViewportToWorldPoint");
    if (!half) return Vector3();
    return position() + rotation() * ViewPointAt(viewport, *half);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // Checked before the conversion so that the error names this method and shows the pixel values
    // that were passed in.
    if (!Finite(screen, "ScreenToWorldPoint")) return Vector3();
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Only x and y are scaled; z is a distance in both spaces and passes through. On a target 1920
// wide, x = 480 becomes 0.25.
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
    // The caller's z is replaced by the near distance, so the ray starts on the near plane.
    const Vector3 nearPoint = ViewPointAt(Vector3(viewport.x, viewport.y, near_), *half);
    const Quaternion turn = rotation();
    // In view space the eye is the origin, so the near point is itself the direction of a
    // perspective ray. Half extents (1, 1), near 0.3 and viewport (1, 0.5) give (0.3, 0, 0.3), 45
    // degrees to the right. Orthographic rays are all parallel to the view axis.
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
    // The request shares ownership of the target texture, so the texture lives at least until the
    // entry is dropped or cleared.
    requests.push_back({Handle<Camera>(this), targetTexture, Time::frameCount()});
}

const std::vector<CameraRenderRequest>& Camera::renderRequests() { return Requests(); }
void Camera::ClearRenderRequests() { Requests().clear(); }

// Written out by hand to leave out buffers_, so a new setting must be added both here and in the
// assignment below, or copies silently lose it.
Camera::Camera(const Camera& other)
    : Component(other),
      depth(other.depth),
      cullingMask(other.cullingMask),
      allowMSAA(other.allowMSAA),
      backgroundColor(other.backgroundColor),
      targetTexture(other.targetTexture),
      forceIntoRenderTexture(other.forceIntoRenderTexture),
      orthographic_(other.orthographic_),
      orthographicSize_(other.orthographicSize_),
      fieldOfView_(other.fieldOfView_),
      near_(other.near_),
      far_(other.far_),
      aspect_(other.aspect_) {}

Camera& Camera::operator=(const Camera& other) {
    Component::operator=(other);
    depth = other.depth;
    cullingMask = other.cullingMask;
    allowMSAA = other.allowMSAA;
    backgroundColor = other.backgroundColor;
    targetTexture = other.targetTexture;
    forceIntoRenderTexture = other.forceIntoRenderTexture;
    orthographic_ = other.orthographic_;
    orthographicSize_ = other.orthographicSize_;
    fieldOfView_ = other.fieldOfView_;
    near_ = other.near_;
    far_ = other.far_;
    aspect_ = other.aspect_;
    return *this;
}

void Camera::OnEnable() {
    FrameHooks::EnsureInstalled();
    enabled_.push_back(this);
}

// The list holds raw pointers, so a camera that is switched off has to leave it; otherwise main()
// and allCameras() would go on reading it.
void Camera::OnDisable() { enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end()); }

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    if (!buffer) {
        Debug::LogError("Camera.AddCommandBuffer: no buffer; nothing added");
        return;
    }
    // The pair of event and buffer must be unique, compared by pointer. The same buffer may be
    // attached at two different events, and two buffers may share a name.
    for (const auto& [at, held] : buffers_) {
        if (at == event && held == buffer) {
            Debug::LogWarningFormat("Camera '{}': command buffer '{}' is already attached there", name(), buffer->name);
            return;
        }
    }
    buffers_.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    std::erase_if(buffers_, [&](const auto& entry) { return entry.first == event && entry.second == buffer; });
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
    std::erase_if(buffers_, [&](const auto& entry) { return entry.first == event; });
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
    std::vector<std::shared_ptr<CommandBuffer>> found;
    for (const auto& [at, buffer] : buffers_)
        if (at == event) found.push_back(buffer);
    return found;
}

int Camera::commandBufferCount() const { return static_cast<int>(buffers_.size()); }

namespace {
Camera* currentCamera = nullptr;

std::vector<CameraFrameRecord>& FrameRecords() {
    static std::vector<CameraFrameRecord> records;
    return records;
}

// Keeps one failing hook from ending the frame for the others: the exception is logged and the
// loop goes on. Something thrown that does not derive from std::exception still passes through.
template <typename F>
void Guarded(F&& hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}
}  // namespace

Camera* Camera::current() { return currentCamera; }
const std::vector<CameraFrameRecord>& Camera::frameRecords() { return FrameRecords(); }
void Camera::ClearFrameRecords() { FrameRecords().clear(); }

void Camera::RenderFrame() {
    const std::vector<Camera*> cameras = allCameras();
    if (cameras.empty()) return;
    // Who may want to hear of their renderer, once per frame; a component without a renderer
    // leaves the list for good.
    World& world = World::Get();
    // A copy of the world's list, so dropping a component inside the loop does not disturb the
    // iteration.
    const std::vector<Component*> candidates = world.WillRenderComponents();
    std::vector<std::pair<Component*, Handle<Renderer>>> listeners;
    for (Component* c : candidates) {
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        Renderer* renderer = c->GetComponent<Renderer>();
        if (renderer == nullptr) world.DropFromWillRender(c);
        else listeners.emplace_back(c, renderer);
    }
    // Taken as handles because the hooks of one camera may destroy or disable a camera later in
    // the order. Such a camera is skipped, and one enabled meanwhile waits for the next frame.
    std::vector<Handle<Camera>> order(cameras.begin(), cameras.end());
    for (const Handle<Camera>& handle : order) {
        if (Camera* camera = handle.Get(); camera != nullptr && camera->isActiveAndEnabled()) camera->RenderOne(listeners);
    }
    currentCamera = nullptr;
}

void Camera::RenderOne(const std::vector<std::pair<Component*, Handle<Renderer>>>& listeners) {
    currentCamera = this;
    // Hooks may destroy this very camera; testing this handle before touching members again is how
    // the method notices. It then leaves early and the frame is not recorded.
    const Handle<Camera> self(this);
    CameraFrameRecord record;
    record.camera = self;
    record.frame = Time::frameCount();
    const Frustum frustum = Frustum::Of(*this);
    for (const auto& [component, rendererHandle] : listeners) {
        Renderer* renderer = rendererHandle.Get();
        if (renderer == nullptr || !renderer->isActiveAndEnabled()) continue;
        // Each layer is one bit of the mask: layer 3 is tested with 8, and the default mask of -1
        // has every bit set. The cheap bit test comes before the frustum test.
        if ((cullingMask & (1 << renderer->layer())) == 0 || !frustum.Sees(renderer->bounds())) continue;
        // The listener may have gone in an earlier hook: the renderer's handle holds, but the
        // component is checked through the world's list.
        if (component->willRenderIndex_ < 0 || !component->isActiveAndEnabled()) continue;
        Guarded([component] { component->OnWillRenderObject(); });
        if (!self) return;
    }
    RunBuffers(CameraEvent::BeforeForwardOpaque, record);
    RunBuffers(CameraEvent::AfterForwardOpaque, record);
    std::shared_ptr<RenderTexture> intermediate;
    if (forceIntoRenderTexture) {
        intermediate = RenderTexture::GetTemporary(pixelWidth(), pixelHeight(), 24);
        record.intermediateTexture = true;
    }
    RunBuffers(CameraEvent::BeforeImageEffects, record);
    // Without an intermediate texture, image effects get the same pointer as source and
    // destination, which is null when the camera renders to the screen.
    RenderTexture* source = intermediate ? intermediate.get() : targetTexture.get();
    std::vector<Handle<Component>> effects;
    // The component list is captured once, before any effect runs, because a hook may add or
    // remove components while it is being walked. The same list serves OnPostRender, so a
    // component added by a hook is first called next frame.
    for (const auto& c : gameObject()->components()) effects.emplace_back(c.get());
    for (const Handle<Component>& effect : effects) {
        Component* c = effect.Get();
        if (c != nullptr && c->isActiveAndEnabled()) Guarded([&] { c->OnRenderImage(source, targetTexture.get()); });
    }
    // Released before the check on the camera, so the temporary texture is given back even when an
    // effect destroyed the camera.
    if (intermediate) RenderTexture::ReleaseTemporary(intermediate);
    if (!self) return;
    RunBuffers(CameraEvent::AfterImageEffects, record);
    RunBuffers(CameraEvent::AfterEverything, record);
    for (const Handle<Component>& after : effects) {
        Component* c = after.Get();
        if (c != nullptr && c->isActiveAndEnabled()) Guarded([c] { c->OnPostRender(); });
    }
    auto& records = FrameRecords();
    // At the limit the oldest record makes room: with 1024 held, the first goes and the count
    // stays at 1024.
    if (records.size() >= MaxFrameRecords) records.erase(records.begin());
    records.push_back(std::move(record));
}

void Camera::RunBuffers(CameraEvent event, CameraFrameRecord& record) {
    // A copy: a buffer's run does not change the list, but hooks before it may have.
    const auto buffers = buffers_;
    // The copied shared pointers also keep each buffer alive through its run. Buffers of one event
    // run in the order they were added, and each is noted in the record after it has executed.
    for (const auto& [at, buffer] : buffers) {
        if (at != event) continue;
        buffer->Execute(*this);
        record.buffersRun.emplace_back(event, buffer->name);
    }
}

}  // namespace tolvan::engine
