/*
 * Groups register in a static set that exists independently of any renderer, and changes are
 * passed on to the current renderer's strategy. Before a camera renders, OnWillRenderObject
 * refills that camera's command buffer, switches strategy if the mode changed and lets the
 * strategy record its draws. Each camera gets its buffer attached once and keeps it until the
 * renderer is disabled. Materials and strategy are set up in OnEnable, so that has to come before
 * the first draw.
 */
#include "render/depth/DepthTextureRenderer.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/app/SystemInfo.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/depth/RenderThisToDepthTexture.h"
#include "render/depth/SubRendererCulled.h"
#include "render/depth/SubRendererGpuInstanced.h"
#include "render/depth/SubRendererUnoptimized.h"

namespace tolvan {

namespace {

// Created on first use, so groups can register before any renderer exists, whatever the start
// order.
DepthTextureGroups& Groups() {
    static DepthTextureGroups groups;
    return groups;
}

engine::Handle<DepthTextureRenderer>& Current() {
    static engine::Handle<DepthTextureRenderer> current;
    return current;
}

}  // namespace

const char* DepthTextureRenderModeName(DepthTextureRenderMode mode) {
    switch (mode) {
        case DepthTextureRenderMode::DrawNothing: return "DrawNothing";
        case DepthTextureRenderMode::DrawUnoptimized: return "DrawUnoptimized";
        case DepthTextureRenderMode::DrawGpuInstanced: return "DrawGpuInstanced";
        case DepthTextureRenderMode::DrawCulled: return "DrawCulled";
    }
    return "";
}

void DepthTextureRenderer::RegisterType() {
    engine::TypeRegistry::Register<DepthTextureRenderer>("Tolvan.DepthTextureRenderer")
        .Base<engine::Component>()
        .Field("WorldSize", &DepthTextureRenderer::WorldSize);
}

const DepthTextureGroups& DepthTextureRenderer::objectsToRender() { return Groups(); }

// The renderer enabled last, or null if there has been none. Disabling doesn't reset it, so group
// changes still reach a disabled renderer's strategy.
DepthTextureRenderer* DepthTextureRenderer::CurrentInstance() { return Current().Get(); }

void DepthTextureRenderer::AddObjectToRender(RenderThisToDepthTexture& group) {
    // Removing first keeps a group that registers twice from being listed, and drawn by the
    // strategy, twice.
    RemoveObjectToRender(group);
    Groups().emplace_back(&group);
    DepthTextureRenderer* renderer = CurrentInstance();
    if (renderer != nullptr && renderer->currentSubRenderer_) renderer->currentSubRenderer_->AddElements(group);
}

// Also fine for a group that was never registered: no entry matches, though the strategy is still
// told.
void DepthTextureRenderer::RemoveObjectToRender(RenderThisToDepthTexture& group) {
    DepthTextureGroups& groups = Groups();
    const engine::Handle<RenderThisToDepthTexture> key(&group);
    // Gone groups leave with the next change, so the set never fills with dead entries.
    std::erase_if(groups, [&](const auto& entry) { return entry == key || !entry; });
    DepthTextureRenderer* renderer = CurrentInstance();
    if (renderer != nullptr && renderer->currentSubRenderer_) renderer->currentSubRenderer_->RemoveElements(group);
}

// Leaves an assigned mesh alone and otherwise builds one from two opposite corners. It has no
// triangles and so draws nothing; only its bounds matter. A WorldSize of 1000 gives corners at
// -500 and 500 in x and z, with y from 0 to 1.
void DepthTextureRenderer::SetUpWorldMesh() {
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    if (filter == nullptr) filter = gameObject()->AddComponent<engine::MeshFilter>();
    if (GetComponent<engine::MeshRenderer>() == nullptr) gameObject()->AddComponent<engine::MeshRenderer>();
    if (filter->sharedMesh()) return;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "DepthTextureRendererBounds";
    const float half = WorldSize / 2.0f;
    mesh->SetVertices({engine::Vector3(-half, 0.0f, -half), engine::Vector3(half, 1.0f, half)});
    // The two vertices count for visibility only through the bounds computed from them.
    mesh->RecalculateBounds();
    filter->SetSharedMesh(std::move(mesh));
}

void DepthTextureRenderer::Awake() {
    renderTextureID = engine::Shader::PropertyToID("_DepthTexture");
    SetUpWorldMesh();
}

void DepthTextureRenderer::OnEnable() {
    // Made anew at each enabling; the instancing flag follows what the device supports.
    depthNormalMaterial = std::make_shared<engine::Material>(DepthNormalShaderName);
    depthNormalMaterial->enableInstancing = engine::SystemInfo::supportsInstancing();
    // Must be set for later group changes to find this renderer; the last one enabled wins.
    Current() = engine::Handle<DepthTextureRenderer>(this);
    // The first enabling starts drawing nothing; the first camera frame switches to the mode.
    if (!currentSubRenderer_) currentSubRenderer_ = std::make_unique<SubRendererNull>();
    currentSubRenderer_->OnRendererEnabled();
}

// Called for every camera, so the usual case is the early return. The pointer is checked too,
// because the mode's initial value, DrawNothing, would otherwise match before a strategy exists.
void DepthTextureRenderer::SwitchStrategy(DepthTextureRenderMode mode) {
    if (mode == currentRenderMode_ && currentSubRenderer_) return;
    // The old strategy gives up its resources before being replaced, as the assignment below
    // destroys it.
    if (currentSubRenderer_) currentSubRenderer_->FreeUnmanagedResources();
    switch (mode) {
        case DepthTextureRenderMode::DrawGpuInstanced:
            currentSubRenderer_ = std::make_unique<SubRendererGpuInstanced>(Groups());
            break;
        case DepthTextureRenderMode::DrawUnoptimized:
            currentSubRenderer_ = std::make_unique<SubRendererUnoptimized>(Groups());
            break;
        case DepthTextureRenderMode::DrawNothing: currentSubRenderer_ = std::make_unique<SubRendererNull>(); break;
        // DrawCulled comes here, as does any value outside the enum.
        default: currentSubRenderer_ = std::make_unique<SubRendererCulled>(Groups()); break;
    }
    currentRenderMode_ = mode;
    // A new strategy starts from every registered group (the instanced one sorts them now;
    // the others read the shared set when they draw).
    currentSubRenderer_->OnRendererEnabled();
}

// Attaches a buffer the first time a camera is seen and returns the same one from then on. Adding
// one per frame would make the camera run all the earlier ones as well.
std::shared_ptr<engine::CommandBuffer> DepthTextureRenderer::BufferOf(engine::Camera& camera) {
    const engine::Handle<engine::Camera> key(&camera);
    for (const auto& [handle, buffer] : cameraToCommandBufferMap_) {
        if (handle == key) return buffer;
    }
    auto buffer = std::make_shared<engine::CommandBuffer>(CommandBufferName);
    camera.AddCommandBuffer(CameraEvent, buffer);
    cameraToCommandBufferMap_.emplace_back(key, buffer);
    engine::Debug::Log("Command Buffer '" + buffer->name + "' added.");
    return buffer;
}

void DepthTextureRenderer::OnWillRenderObject() {
    // Detaches the buffers at once, since an attached buffer would go on running its last recorded
    // commands.
    if (!gameObject()->activeInHierarchy() || !enabled()) {
        OnDisable();
        return;
    }
    engine::Camera* camera = engine::Camera::current();
    if (camera == nullptr) return;
    const std::shared_ptr<engine::CommandBuffer> buffer = BufferOf(*camera);
    // The buffer still holds the commands of this camera's previous frame, and new ones would be
    // appended to them.
    buffer->Clear();
    // A size of -1 means the camera's own pixel size; 16 is the number of depth buffer bits.
    buffer->GetTemporaryRT(renderTextureID, -1, -1, 16);
    buffer->SetRenderTarget(renderTextureID);
    buffer->ClearRenderTarget(true, true, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The fallback changes only this local copy, so the chosen mode stays as set and is checked
    // again for each camera.
    DepthTextureRenderMode mode = RenderModeInPlayMode;
    if (mode == DepthTextureRenderMode::DrawGpuInstanced && !engine::SystemInfo::supportsInstancing()) {
        mode = DepthTextureRenderMode::DrawCulled;
    }
    // Has to precede Draw, so that a mode changed since the last camera already applies to this
    // one.
    SwitchStrategy(mode);
    currentSubRenderer_->Draw(*buffer, *camera, depthNormalMaterial);
    // These commands run later in the order recorded, so the texture is published and copied after
    // the strategy's draws and before its release.
    buffer->SetGlobalTexture(engine::Shader::PropertyToID(GlobalShaderName), renderTextureID);
    if (DebugRenderTexture) buffer->Blit(renderTextureID, std::shared_ptr<engine::Texture>(DebugRenderTexture));
    buffer->ReleaseTemporaryRT(renderTextureID);
}

// Cameras that are gone are skipped, but their entries leave the map with the rest. The next frame
// then attaches new buffers.
void DepthTextureRenderer::RemoveBuffers() {
    for (const auto& [handle, buffer] : cameraToCommandBufferMap_) {
        if (engine::Camera* camera = handle.Get()) camera->RemoveCommandBuffer(CameraEvent, buffer);
    }
    cameraToCommandBufferMap_.clear();
}

// May run repeatedly, since OnWillRenderObject calls it too; the map is then empty and only the
// strategy is told again. The strategy itself is kept for the next enabling.
void DepthTextureRenderer::OnDisable() {
    RemoveBuffers();
    if (currentSubRenderer_) currentSubRenderer_->OnRendererDisabled();
}

void DepthTextureRenderer::OnDestroy() {
    if (currentSubRenderer_) currentSubRenderer_->FreeUnmanagedResources();
}

void DepthTextureRenderer::PrintCullingGroupRegistryDebugLog() const {
    // Gives null for another strategy and for none at all, so the log is printed only in culled
    // mode.
    const auto* culled = dynamic_cast<const SubRendererCulled*>(currentSubRenderer_.get());
    if (culled == nullptr) return;
    engine::Debug::Log("Print SubRendererCulled data...");
    culled->PrintCullingGroupRegistryDebugLog();
}

}  // namespace tolvan
