/*
 * Records a command buffer that draws the highlighted objects as silhouettes, shrinks and blurs
 * them, and combines both into one result texture. HighlightObject collects an object's renderers,
 * records the buffer anew and attaches it to the camera; removing the last object detaches it. A
 * second component on the same camera receives the result texture and the outline material, and is
 * switched on and off together with the buffer. The commands are recorded when the set of objects
 * changes, not per frame, so a changed colour, blur setting or camera aspect shows only after the
 * next recording.
 */
#include "render/highlight/OutlinePostProcessor.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "render/highlight/OutlineExcluder.h"
#include "render/highlight/OutlinePostprocessorRenderer.h"

namespace tolvan {

namespace {

// The outline and blur shaders' passes, as the shaders are written.
constexpr int OutlineFromSilhouettesPass = 2;
constexpr int BlurHorizontalPass = 3;
constexpr int BlurVerticalPass = 4;
constexpr int ColouredDownsizePass = 5;

// One processor per camera. The keys are plain pointers and do not show whether a camera still
// lives; the handles tell whether the processor does.
std::map<const engine::Camera*, engine::Handle<OutlinePostProcessor>>& Added() {
    static std::map<const engine::Camera*, engine::Handle<OutlinePostProcessor>> added;
    return added;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Shadows, the ground under an object and particles never get a rim.
bool SkippedRenderer(const engine::Renderer& renderer) {
    const std::string& name = renderer.gameObject()->name();
    // "hadow" matches "Shadow" and "shadow" alike, while "Ground" is matched only with its
    // capital.
    return Contains(name, "hadow") || Contains(name, "Ground") ||
           renderer.GetComponent<engine::ParticleSystem>() != nullptr;
}

// Material i stands for submesh i. Four materials, of which the third is null, with submesh 1
// excluded, give 0 and 3. The excluder's list counts only while its ExcludeSubmesh is on.
std::vector<int> DrawnSubmeshes(const engine::Renderer& renderer) {
    std::vector<int> indices;
    const auto& materials = renderer.sharedMaterials();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (materials[i] && !Contains(materials[i]->name, "GroundEarth")) indices.push_back(static_cast<int>(i));
    }
    const OutlineExcluder* excluder = renderer.GetComponent<OutlineExcluder>();
    if (excluder != nullptr && excluder->ExcludeSubmesh) {
        for (int excluded : excluder->SubmeshExcludeList) {
            indices.erase(std::remove(indices.begin(), indices.end(), excluded), indices.end());
        }
    }
    return indices;
}

}  // namespace

const std::map<const engine::Camera*, engine::Handle<OutlinePostProcessor>>& OutlinePostProcessor::addedPostProcessors() {
    return Added();
}

// Returns the camera's processor and creates it if needed. An entry whose processor is gone is
// dropped first, then a component already on the camera is preferred to a new one.
OutlinePostProcessor* OutlinePostProcessor::Instance(engine::Camera* camera) {
    if (camera == nullptr) return nullptr;
    auto& added = Added();
    if (const auto at = added.find(camera); at != added.end()) {
        if (OutlinePostProcessor* existing = at->second.Get()) return existing;
        added.erase(at);
    }
    OutlinePostProcessor* processor = camera->GetComponent<OutlinePostProcessor>();
    if (processor == nullptr) processor = camera->gameObject()->AddComponent<OutlinePostProcessor>();
    added[camera] = engine::Handle<OutlinePostProcessor>(processor);
    return processor;
}

// Prepares what the later calls take for granted: the command buffer, both materials, the result
// texture and the compositor, which is reused if the camera already has one.
void OutlinePostProcessor::Awake() {
    attachedCamera = GetComponent<engine::Camera>();
    commandBuffer_ = std::make_shared<engine::CommandBuffer>("Outline");
    fullscreenRTID1 = engine::Shader::PropertyToID("_FullscreenRTID1");
    downsizedRTID1 = engine::Shader::PropertyToID("_SilhouetteRTID1");
    downsizedRTID2 = engine::Shader::PropertyToID("_SilhouetteRTID2");
    highlightMaterial = std::make_shared<engine::Material>(OutlineShaderName);
    blurMaterial = std::make_shared<engine::Material>(BlurShaderName);
    if (engine::Camera* camera = attachedCamera.Get()) {
        camera->forceIntoRenderTexture = true;
        Added()[camera] = engine::Handle<OutlinePostProcessor>(this);
    }
    resultOutlineTex_ = std::make_shared<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height(), 0,
                                                                engine::RenderTextureFormat::ARGB32);
    OutlinePostprocessorRenderer* compositor = GetComponent<OutlinePostprocessorRenderer>();
    if (compositor == nullptr) compositor = gameObject()->AddComponent<OutlinePostprocessorRenderer>();
    // The compositor shares this texture and material with the command buffer, so it shows what
    // the buffer's last blit wrote without being told of each change.
    compositor->resultOutlineTex = resultOutlineTex_;
    compositor->highlightMaterial = highlightMaterial;
    ppRenderer_ = compositor;
}

// Entries are found by their processor rather than by the camera, which may be gone before this
// component.
void OutlinePostProcessor::OnDestroy() {
    auto& added = Added();
    for (auto it = added.begin(); it != added.end();) {
        it = it->second.Get() == this ? added.erase(it) : std::next(it);
    }
    if (engine::Camera* camera = attachedCamera.Get(); camera != nullptr && bufferEnabled_) {
        camera->RemoveCommandBuffer(bufferDrawEvent, commandBuffer_);
    }
    // The compositor holds a reference to the texture as well, so resetting the pointer alone
    // would not free it.
    if (resultOutlineTex_) resultOutlineTex_->Release();
    resultOutlineTex_.reset();
}

// Takes parts of the object out of the scene tree for the length of the search, so it must not
// return between the detaching and the loop that attaches them again.
std::vector<RendererInfo> OutlinePostProcessor::CollectRenderers(engine::GameObject& target) const {
    struct Excluded {
        engine::Transform* part;
        engine::Transform* parent;
        int siblingIndex;
    };
    // Excluded parts leave the tree while it is searched, so nothing below them is found.
    std::vector<Excluded> excluded;
    for (OutlineExcluder* excluder : target.GetComponentsInChildren<OutlineExcluder>()) {
        engine::Transform* part = excluder->transform();
        // Parent and index must be read before the part is detached, since they are lost with that
        // step.
        excluded.push_back({part, part->parent(), part->GetSiblingIndex()});
        if (excluder->ExcludeNode) part->SetParent(nullptr, true);
    }
    std::vector<RendererInfo> infos;
    for (engine::Renderer* renderer : target.GetComponentsInChildren<engine::Renderer>()) {
        if (SkippedRenderer(*renderer)) continue;
        infos.push_back(RendererInfo{engine::Handle<engine::Renderer>(renderer), DrawnSubmeshes(*renderer)});
    }
    for (const Excluded& part : excluded) {
        // Parts with ExcludeNode off, and parts that had no parent, were not moved and need
        // nothing.
        if (part.part->parent() == part.parent) continue;
        part.part->SetParent(part.parent, true);
        part.part->SetSiblingIndex(part.siblingIndex);
    }
    return infos;
}

// Without any renderer to draw, the call changes nothing. A repeated call for the same object
// collects its renderers afresh and keeps its place in the list, so it also serves to pick up
// parts added since.
void OutlinePostProcessor::HighlightObject(engine::GameObject* target) {
    if (target == nullptr) return;
    std::vector<RendererInfo> infos = CollectRenderers(*target);
    if (infos.empty()) return;
    const engine::Handle<engine::GameObject> key(target);
    const auto at = std::find_if(highlightedObjects_.begin(), highlightedObjects_.end(),
                                 [&](const auto& entry) { return entry.first == key; });
    if (at != highlightedObjects_.end()) at->second.RendererInfos = std::move(infos);
    else highlightedObjects_.emplace_back(key, HighlightedObjectInfo{std::move(infos)});
    RebuildCommandBuffer();
    AttachBuffer();
}

void OutlinePostProcessor::DeHighlightObject(engine::GameObject* target) {
    const engine::Handle<engine::GameObject> key(target);
    std::erase_if(highlightedObjects_, [&](const auto& entry) { return entry.first == key; });
    // The recorded commands may stay in the detached buffer, because HighlightObject records anew
    // before it attaches. While objects remain, the buffer is refilled in place and need not be
    // attached again.
    if (highlightedObjects_.empty()) {
        DetachBuffer();
    } else {
        RebuildCommandBuffer();
    }
}

void OutlinePostProcessor::DeHighlightAll() {
    highlightedObjects_.clear();
    commandBuffer_->Clear();
    DetachBuffer();
}

// The width does not depend on the screen, only the height follows the camera's aspect. A
// ReferenceWidth of 1000 with a resolution of 0.5 would give 500 by 250 at an aspect of 2. Without
// a camera 16:9 is assumed, and an aspect of 0 gives a square instead of a division by zero.
std::pair<int, int> OutlinePostProcessor::DownsizedSize() const {
    const engine::Camera* camera = attachedCamera.Get();
    const float aspect = camera != nullptr ? camera->aspect() : 16.0f / 9.0f;
    const int width = static_cast<int>(std::trunc(outlineResolution * ReferenceWidth));
    const int height = aspect > 0.0f ? static_cast<int>(std::trunc(ReferenceWidth / aspect * outlineResolution)) : width;
    return {width, height};
}

// Records the whole chain: silhouettes at full size, a small coloured copy, the blur rounds on it,
// and the final blit into the result texture. The values of colour and blur are those at the time
// of recording.
void OutlinePostProcessor::RebuildCommandBuffer() {
    using engine::RenderTextureFormat;
    engine::CommandBuffer& buffer = *commandBuffer_;
    buffer.Clear();
    if (highlightedObjects_.empty()) return;
    const auto [smallWidth, smallHeight] = DownsizedSize();
    const engine::Color clear(0.0f, 0.0f, 0.0f, 0.0f);
    buffer.GetTemporaryRT(fullscreenRTID1, -1, -1, 0, engine::FilterMode::Bilinear, RenderTextureFormat::ARGB32);
    buffer.GetTemporaryRT(downsizedRTID1, smallWidth, smallHeight, 0, engine::FilterMode::Bilinear,
                          RenderTextureFormat::ARGB32);
    buffer.GetTemporaryRT(downsizedRTID2, smallWidth, smallHeight, 0, engine::FilterMode::Bilinear,
                          RenderTextureFormat::ARGB32);
    buffer.SetRenderTarget(fullscreenRTID1);
    buffer.ClearRenderTarget(false, true, clear);
    for (const auto& [target, info] : highlightedObjects_) {
        for (const RendererInfo& entry : info.RendererInfos) {
            engine::Renderer* renderer = entry.Renderer.Get();
            if (renderer == nullptr) continue;
            const auto& materials = renderer->sharedMaterials();
            for (int index : entry.SubmeshIndices) {
                // The indices date from the moment the object was highlighted; the renderer may
                // have fewer materials by now.
                if (index >= 0 && static_cast<std::size_t>(index) < materials.size()) {
                    buffer.DrawRenderer(renderer, materials[index], index);
                }
            }
        }
    }
    buffer.ClearRenderTarget(true, false, clear);
    // With no blur rounds the silhouettes are only shrunk, without the colouring pass.
    if (blurIterations != 0) {
        buffer.SetGlobalColor(engine::Shader::PropertyToID("_OutlineColor"), outlineColor);
        buffer.Blit(fullscreenRTID1, downsizedRTID1, highlightMaterial, ColouredDownsizePass);
        buffer.SetGlobalFloat(engine::Shader::PropertyToID("_ColorTurbo"), blurColorTurbo);
        for (int i = 0; i < blurIterations; ++i) {
            // Each round reaches one step further: a blurSize of 3 with two rounds uses 3 and then
            // 4.
            const float offset = blurSize + static_cast<float>(i);
            buffer.SetGlobalVector(engine::Shader::PropertyToID("_Parameter"), engine::Vector4(offset, -offset, 0, 0));
            // A round goes from the first small texture to the second and back, so the result is
            // in the first after any number of rounds, where the final blit reads it.
            buffer.Blit(downsizedRTID1, downsizedRTID2, blurMaterial, BlurHorizontalPass);
            buffer.SetRenderTarget(downsizedRTID1);
            buffer.ClearRenderTarget(false, true, clear);
            buffer.Blit(downsizedRTID2, downsizedRTID1, blurMaterial, BlurVerticalPass);
        }
    } else {
        buffer.Blit(fullscreenRTID1, downsizedRTID1);
    }
    // The final pass needs the sharp silhouettes beside the blurred ones, so the full-size texture
    // must not be released before that blit.
    buffer.SetGlobalTexture(engine::Shader::PropertyToID("_SecondaryTex"), fullscreenRTID1);
    buffer.Blit(downsizedRTID1, std::shared_ptr<engine::Texture>(resultOutlineTex_), highlightMaterial,
                OutlineFromSilhouettesPass);
    buffer.ReleaseTemporaryRT(fullscreenRTID1);
    buffer.ReleaseTemporaryRT(downsizedRTID1);
    buffer.ReleaseTemporaryRT(downsizedRTID2);
}

// The flag keeps the buffer from being added to the camera a second time when further objects are
// highlighted.
void OutlinePostProcessor::AttachBuffer() {
    if (bufferEnabled_) return;
    if (engine::Camera* camera = attachedCamera.Get()) camera->AddCommandBuffer(bufferDrawEvent, commandBuffer_);
    bufferEnabled_ = true;
    if (OutlinePostprocessorRenderer* compositor = ppRenderer_.Get()) compositor->SetEnabled(true);
}

// The texture is released even if the buffer is not attached. The pointer is kept, because the
// next recording and the compositor use the same texture again.
void OutlinePostProcessor::DetachBuffer() {
    if (resultOutlineTex_) resultOutlineTex_->Release();
    if (!bufferEnabled_) return;
    if (engine::Camera* camera = attachedCamera.Get()) camera->RemoveCommandBuffer(bufferDrawEvent, commandBuffer_);
    bufferEnabled_ = false;
    if (OutlinePostprocessorRenderer* compositor = ppRenderer_.Get()) compositor->SetEnabled(false);
}

}  // namespace tolvan
