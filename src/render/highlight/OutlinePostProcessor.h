#pragma once

// A soft coloured rim around chosen objects, as a screen-space effect of one camera. The
// targets' renderers are drawn as a silhouette, blurred at a fixed small size and turned into
// an outline texture by a command buffer that runs before the camera's image effects; the
// compositing component on the same object lays it over the image. The buffer is recorded
// again only when the set of targets changes: it draws the renderers, so a moving target
// keeps its outline, while one that gains or loses renderers keeps the list of the moment it
// was outlined.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class OutlinePostprocessorRenderer;

struct RendererInfo {
    engine::Handle<engine::Renderer> Renderer;
    std::vector<int> SubmeshIndices;
};

struct HighlightedObjectInfo {
    std::vector<RendererInfo> RendererInfos;
};

class OutlinePostProcessor : public engine::Component {
public:
    static constexpr const char* OutlineShaderName = "Tolvan/Post-Processing/Outline";
    static constexpr const char* BlurShaderName = "Hidden/FastBlur";
    // The width the silhouette is blurred at is this share of it, whatever the screen.
    static constexpr float ReferenceWidth = 1920.0f;

    // Adds one to the camera's object when it has none; nullptr without a camera.
    static OutlinePostProcessor* Instance(engine::Camera* camera);
    static const std::map<const engine::Camera*, engine::Handle<OutlinePostProcessor>>& addedPostProcessors();

    float outlineResolution = 0.25f;
    float blurSize = 0.6f;
    int blurIterations = 1;
    engine::Color outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float blurColorTurbo = 0.5f;

    void HighlightObject(engine::GameObject* target);
    void DeHighlightObject(engine::GameObject* target);
    void DeHighlightAll();

    // Targets in order of first outlining.
    const std::vector<std::pair<engine::Handle<engine::GameObject>, HighlightedObjectInfo>>& highlightedObjects() const {
        return highlightedObjects_;
    }
    const std::shared_ptr<engine::CommandBuffer>& commandBuffer() const { return commandBuffer_; }
    bool bufferEnabled() const { return bufferEnabled_; }
    static constexpr engine::CameraEvent bufferDrawEvent = engine::CameraEvent::BeforeImageEffects;
    const std::shared_ptr<engine::RenderTexture>& resultOutlineTex() const { return resultOutlineTex_; }
    OutlinePostprocessorRenderer* ppRenderer() const { return ppRenderer_.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    // What the target's tree gives to draw, with the excluded parts left out.
    std::vector<RendererInfo> CollectRenderers(engine::GameObject& target) const;
    void RebuildCommandBuffer();
    void AttachBuffer();
    void DetachBuffer();
    // The silhouette textures' size for this camera.
    std::pair<int, int> DownsizedSize() const;

    engine::Handle<engine::Camera> attachedCamera;
    std::vector<std::pair<engine::Handle<engine::GameObject>, HighlightedObjectInfo>> highlightedObjects_;
    std::shared_ptr<engine::CommandBuffer> commandBuffer_;
    bool bufferEnabled_ = false;
    int fullscreenRTID1 = 0;
    int downsizedRTID1 = 0;
    int downsizedRTID2 = 0;
    std::shared_ptr<engine::Material> highlightMaterial;
    std::shared_ptr<engine::Material> blurMaterial;
    std::shared_ptr<engine::RenderTexture> resultOutlineTex_;
    engine::Handle<OutlinePostprocessorRenderer> ppRenderer_;
};

}  // namespace tolvan
