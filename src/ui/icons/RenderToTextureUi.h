#pragma once

// A live 3D model shown in a window: the widget's own camera renders only the capture layer
// into the widget's own texture. Every preview stands at its own offset slot far from the
// others, and its camera runs only while the widget is visible.

#include <deque>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/icons/RenderToTextureCameraData.h"
#include "ui/widgets/VisibilityListener.h"
#include "world/navigation/LocalTransform.h"

namespace tolvan {

class RenderToTextureUi : public engine::Component {
public:
    static constexpr int CameraCaptureCustomizationLayer = 16;
    static inline const engine::Vector3 PositionOffset{100, 0, 0};

    // Size and format of the widget's texture.
    engine::RenderTextureDescriptor RenderTextureBase;
    RenderToTextureCameraData CameraSetup;
    engine::Handle<engine::RawImage> TargetImage;
    engine::Handle<engine::Camera> renderCamera;
    engine::Handle<VisibilityListener> visibilityListener;

    // Registers "Tolvan.RenderToTextureUi" (once).
    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    // The widget owns the model from then on; the model shown before is destroyed.
    void SetRenderObject(engine::GameObject* model);
    // Custom scale is added to a unit scale.
    void SetRenderObject(engine::GameObject* model, const LocalTransform& customOffsets);
    void ApplyCameraCaptureLayerToRenderObject();

    static engine::Vector3 GetFreeOffset();
    void ReleaseOffset(const engine::Vector3& offset);
    // Forgets the shared slots (between tests; the client never does).
    static void ResetOffsets();

    engine::GameObject* renderObject() const { return renderObject_.Get(); }
    const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return renderTexture_; }
    bool gotOffset() const { return gotOffset_; }
    const engine::Vector3& usedOffset() const { return usedOffset_; }

private:
    void OnVisibilityChanged(bool visible);

    static inline std::deque<engine::Vector3> FreePositionQueue;
    static inline int NextFreePosition = 1;

    std::shared_ptr<engine::RenderTexture> renderTexture_;
    engine::Handle<engine::GameObject> renderObject_;
    engine::Vector3 usedOffset_;
    bool gotOffset_ = false;
};

}  // namespace tolvan
