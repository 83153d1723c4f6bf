#pragma once

// Camera: a view of the scene as data and exact float maths. The camera looks along its
// transform's +Z with +Y up (left-handed); view space is the same: +Z is forward, so a point
// in front has a positive view depth.
//
// Spaces: viewport (0, 0) bottom left to (1, 1) top right; screen in pixels of the target
// (the target texture, else the screen); z of a screen or viewport point is the distance along
// the view axis in world units. Perspective projections use the vertical field of view in
// degrees; orthographic ones half the view height (orthographicSize).
//
// Bad input never reaches the maths: a point that is not finite, or a projection that cannot
// be formed (aspect, field of view, size or clip planes out of range), logs an error and gives
// the zero vector (a ray of zero direction for the rays). A point in the camera's own plane
// (depth 0) of a perspective camera has no screen position: the zero vector, without an error.
//
// Render() renders once into targetTexture (the screen without one): a target texture gets the
// scene's meshes drawn into it (SoftwareRasterizer), the screen gets nothing; the request is
// recorded for tests, with the frame it happened in.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "engine/render/CommandBuffer.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

class Camera;
class CommandBuffer;
class RenderTexture;
class Renderer;

// One camera's frame as the frame step rendered it: the command buffers that ran, at which
// point, and whether it rendered through an intermediate texture.
struct CameraFrameRecord {
    Handle<Camera> camera;
    int frame = 0;
    std::vector<std::pair<CameraEvent, std::string>> buffersRun;
    bool intermediateTexture = false;
};

struct CameraRenderRequest {
    Handle<Camera> camera;
    std::shared_ptr<RenderTexture> target;  // nullptr: the screen
    int frame = 0;
};

class Camera : public Component {
public:
    float depth = 0.0f;
    int cullingMask = -1;
    bool allowMSAA = true;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    std::shared_ptr<RenderTexture> targetTexture;
    // Render through a texture of the camera's size even without image effects, so that
    // image effects and command buffers always have a source.
    bool forceIntoRenderTexture = false;

    Camera() = default;
    // Copies the settings, not the attached command buffers.
    Camera(const Camera& other);
    Camera& operator=(const Camera& other);

    // An enabled camera renders in every frame's render step, so the frame hooks go in.
    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera on an active object tagged "MainCamera"; nullptr without one.
    static Camera* main();
    // Every enabled camera on an active object, by depth (hierarchy order among equals).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value);
    // Vertical, in degrees; held inside [0.00001, 179].
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float value);
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float value);

    // Width over height of the target unless set; ResetAspect follows the target again.
    float aspect() const;
    void SetAspect(float value);
    void ResetAspect() { aspect_.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;
    // The samples this camera renders with: 1 without MSAA, else the target texture's count
    // or the global one (QualitySettings).
    int msaaSamples() const;

    // Pose and axes (the transform's).
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

    // World to view space (+Z forward, no scale) and back.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // View space to clip space, depth to -1..1 from near to far (the identity, with an error,
    // when the projection cannot be formed).
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    void Render();

    // Command buffers run at their event each frame the camera renders, in the order added.
    // Adding one twice at the same event is refused with a warning.
    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveCommandBuffers(CameraEvent event);
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;
    int commandBufferCount() const;

    // The camera rendering now, inside the render hooks; nullptr outside them.
    static Camera* current();
    // Frame step 11: every enabled camera by depth runs its hooks and command buffers
    // (Component's render hooks), and the frame is recorded.
    static void RenderFrame();
    static constexpr std::size_t MaxFrameRecords = 1024;
    static const std::vector<CameraFrameRecord>& frameRecords();
    static void ClearFrameRecords();
    // The latest requests, oldest first (at most MaxRecordedRenderRequests).
    static constexpr std::size_t MaxRecordedRenderRequests = 1024;
    static const std::vector<CameraRenderRequest>& renderRequests();
    static void ClearRenderRequests();

private:
    // Half the view's width and height at depth 1 (perspective) or in units (orthographic);
    // nothing, with an error naming `what`, when the projection cannot be formed.
    std::optional<Vector2> HalfExtents(const char* what) const;
    // View-space point under a viewport point at depth z.
    Vector3 ViewPointAt(const Vector3& viewport, const Vector2& half) const;
    bool Finite(const Vector3& point, const char* what) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    std::optional<float> aspect_;
    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> buffers_;

    void RenderOne(const std::vector<std::pair<Component*, Handle<Renderer>>>& listeners);
    void RunBuffers(CameraEvent event, CameraFrameRecord& record);
    // The enabled cameras in the order they were enabled: main() and allCameras() look
    // here instead of through every object of the world, which they were asked for by
    // views in every frame.
    static inline std::vector<Camera*> enabled_;
};

}  // namespace tolvan::engine
