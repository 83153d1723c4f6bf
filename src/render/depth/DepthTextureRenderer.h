#pragma once

// Draws the registered groups' depth and normals into a texture of the camera's size, once
// per camera and frame, and publishes it to every shader as "_TolvanDepthNormalTexture".
// It sits on the scene's "WaterShaderController" object, whose mesh spans the world so the
// engine asks it before each camera that sees any of the world renders; the drawing itself is
// a strategy chosen by the render mode.

#include <memory>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "render/depth/DepthTextureRenderMode.h"
#include "render/depth/IDepthTextureSubRenderer.h"

namespace tolvan {

class DepthTextureRenderer : public engine::Component {
public:
    static void RegisterType();

    static constexpr const char* GlobalShaderName = "_TolvanDepthNormalTexture";
    static constexpr const char* DepthNormalShaderName = "Hidden/Internal-DepthNormalsTexture (GPU Instancing Enabled)";
    static constexpr const char* CommandBufferName = "Depth Texture";

    static const DepthTextureGroups& objectsToRender();
    static DepthTextureRenderer* CurrentInstance();
    static void AddObjectToRender(RenderThisToDepthTexture& group);
    static void RemoveObjectToRender(RenderThisToDepthTexture& group);

    engine::CameraEvent CameraEvent = engine::CameraEvent::BeforeForwardOpaque;
    // When set, each frame's texture is copied into it too.
    std::shared_ptr<engine::RenderTexture> DebugRenderTexture;
    DepthTextureRenderMode RenderModeInPlayMode = DepthTextureRenderMode::DrawCulled;
    DepthTextureRenderMode RenderModeInEditMode = DepthTextureRenderMode::DrawCulled;
    float WorldSize = 1000.0f;

    DepthTextureRenderMode currentRenderMode() const { return currentRenderMode_; }
    IDepthTextureSubRenderer* currentSubRenderer() const { return currentSubRenderer_.get(); }
    const std::vector<std::pair<engine::Handle<engine::Camera>, std::shared_ptr<engine::CommandBuffer>>>&
    cameraToCommandBufferMap() const {
        return cameraToCommandBufferMap_;
    }
    void PrintCullingGroupRegistryDebugLog() const;

    void Awake() override;
    void OnEnable() override;
    void OnWillRenderObject() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The mesh that makes the engine ask before every camera that sees the world.
    void SetUpWorldMesh();
    void SwitchStrategy(DepthTextureRenderMode mode);
    std::shared_ptr<engine::CommandBuffer> BufferOf(engine::Camera& camera);
    void RemoveBuffers();

    std::unique_ptr<IDepthTextureSubRenderer> currentSubRenderer_;
    std::vector<std::pair<engine::Handle<engine::Camera>, std::shared_ptr<engine::CommandBuffer>>>
        cameraToCommandBufferMap_;
    std::shared_ptr<engine::Material> depthNormalMaterial;
    int renderTextureID = 0;
    DepthTextureRenderMode currentRenderMode_ = DepthTextureRenderMode::DrawNothing;
};

}  // namespace tolvan
