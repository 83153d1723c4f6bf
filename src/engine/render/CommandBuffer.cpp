/*
 * Records rendering calls as a list of commands and replays the part of it that touches temporary
 * textures and shader globals. Each recording method fills a default RenderCommand with the fields
 * its kind uses and appends it to commands_, so call order is replay order. Execute walks that
 * list without changing it, which lets one recording run for several cameras or frames. The
 * temporaries of a run live in a map local to Execute, so none carries over from one run to the
 * next.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace tolvan::engine {

namespace {
// Colours, floats and vectors all travel as a vector.
void PushGlobal(std::vector<RenderCommand>& commands, RenderCommandKind kind, int nameId, const Vector4& value) {
    RenderCommand c;
    c.kind = kind;
    c.nameId = nameId;
    c.value = value;
    commands.push_back(std::move(c));
}
}  // namespace

// The size is stored as given, even when negative. Execute resolves it against the camera of that
// run, so one recording fits cameras of different sizes.
void CommandBuffer::GetTemporaryRT(int nameId, int width, int height, int depthBuffer, FilterMode filter,
                                   RenderTextureFormat format, int antiAliasing) {
    RenderCommand c;
    c.kind = RenderCommandKind::GetTemporaryRT;
    c.nameId = nameId;
    c.width = width;
    c.height = height;
    c.depthBuffer = depthBuffer;
    c.filter = filter;
    c.format = format;
    c.antiAliasing = antiAliasing;
    commands_.push_back(std::move(c));
}

void CommandBuffer::ReleaseTemporaryRT(int nameId) {
    RenderCommand c;
    c.kind = RenderCommandKind::ReleaseTemporaryRT;
    c.nameId = nameId;
    commands_.push_back(std::move(c));
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& target) {
    RenderCommand c;
    c.kind = RenderCommandKind::SetRenderTarget;
    c.target = target;
    commands_.push_back(std::move(c));
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth) {
    RenderCommand c;
    c.kind = RenderCommandKind::ClearRenderTarget;
    c.clearDepth = clearDepth;
    c.clearColor = clearColor;
    c.backgroundColor = backgroundColor;
    c.depth = depth;
    commands_.push_back(std::move(c));
}

void CommandBuffer::DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMeshIndex,
                                 int shaderPass) {
    // The renderer is tested first, so when both are null the message names the renderer.
    // Returning here leaves the list as it was, with no half-filled command in it.
    if (renderer == nullptr || !material) {
        Debug::LogErrorFormat("CommandBuffer '{}'.DrawRenderer: no {}; nothing recorded", name,
                              renderer == nullptr ? "renderer" : "material");
        return;
    }
    RenderCommand c;
    c.kind = RenderCommandKind::DrawRenderer;
    c.renderer = renderer;
    c.material = std::move(material);
    c.subMeshIndex = subMeshIndex;
    c.shaderPass = shaderPass;
    commands_.push_back(std::move(c));
}

void CommandBuffer::DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int subMeshIndex, std::shared_ptr<Material> material,
                                      int shaderPass, std::span<const Matrix4x4> matrices) {
    if (!mesh || !material) {
        Debug::LogErrorFormat("CommandBuffer '{}'.DrawMeshInstanced: no {}; nothing recorded", name,
                              !mesh ? "mesh" : "material");
        return;
    }
    RenderCommand c;
    c.kind = RenderCommandKind::DrawMeshInstanced;
    c.mesh = std::move(mesh);
    c.subMeshIndex = subMeshIndex;
    c.material = std::move(material);
    c.shaderPass = shaderPass;
    // A span does not own its elements, so the matrices are copied and the caller may reuse its
    // array at once. An empty span still records a command, with no matrices.
    c.matrices.assign(matrices.begin(), matrices.end());
    commands_.push_back(std::move(c));
}

void CommandBuffer::SetGlobalTexture(int nameId, const RenderTargetIdentifier& value) {
    RenderCommand c;
    c.kind = RenderCommandKind::SetGlobalTexture;
    c.nameId = nameId;
    // The texture to bind goes into source, not target, because that is the field Execute reads
    // for this kind.
    c.source = value;
    commands_.push_back(std::move(c));
}

void CommandBuffer::SetGlobalColor(int nameId, const Color& value) {
    // Red, green, blue and alpha travel as x, y, z and w; Execute rebuilds the colour in the same
    // order, so both places must change together.
    PushGlobal(commands_, RenderCommandKind::SetGlobalColor, nameId, Vector4(value.r, value.g, value.b, value.a));
}

void CommandBuffer::SetGlobalFloat(int nameId, float value) {
    // Only x carries the float and Execute reads only x back; the zeros are filler.
    PushGlobal(commands_, RenderCommandKind::SetGlobalFloat, nameId, Vector4(value, 0.0f, 0.0f, 0.0f));
}

void CommandBuffer::SetGlobalVector(int nameId, const Vector4& value) {
    PushGlobal(commands_, RenderCommandKind::SetGlobalVector, nameId, value);
}

void CommandBuffer::CopyTexture(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target) {
    RenderCommand c;
    c.kind = RenderCommandKind::CopyTexture;
    c.source = source;
    c.target = target;
    commands_.push_back(std::move(c));
}

// Unlike the draws, a null material is accepted here, being the declared default. The pass is kept
// in shaderPass, the field shared with the draws.
void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target,
                         std::shared_ptr<Material> material, int pass) {
    RenderCommand c;
    c.kind = RenderCommandKind::Blit;
    c.source = source;
    c.target = target;
    c.material = std::move(material);
    c.shaderPass = pass;
    commands_.push_back(std::move(c));
}

void CommandBuffer::Execute(const Camera& camera) const {
    std::map<int, std::shared_ptr<RenderTexture>> temporaries;
    for (const RenderCommand& c : commands_) {
        switch (c.kind) {
            case RenderCommandKind::GetTemporaryRT: {
                // Any negative size means the camera's, each side on its own: -1 x 256 on a
                // 1920x1080 camera gives 1920x256. Zero is passed on unchanged.
                const int w = c.width < 0 ? camera.pixelWidth() : c.width;
                const int h = c.height < 0 ? camera.pixelHeight() : c.height;
                // Indexing inserts an empty pointer for a new id. An id requested twice without a
                // release finds its earlier texture here, which must go back before the slot is
                // overwritten, or the final loop would no longer know of it.
                auto& slot = temporaries[c.nameId];
                if (slot) RenderTexture::ReleaseTemporary(slot);
                slot = RenderTexture::GetTemporary(w, h, c.depthBuffer, c.format, c.antiAliasing);
                // GetTemporary is not given the filter, so it is set on the texture afterwards.
                slot->filterMode = c.filter;
                break;
            }
            case RenderCommandKind::ReleaseTemporaryRT:
                // Releasing an id that holds nothing is ignored without a message. The entry is
                // erased as well, so that the final loop cannot release the same texture a second
                // time.
                if (auto it = temporaries.find(c.nameId); it != temporaries.end()) {
                    RenderTexture::ReleaseTemporary(it->second);
                    temporaries.erase(it);
                }
                break;
            case RenderCommandKind::SetGlobalTexture: {
                std::shared_ptr<Texture> texture = c.source.texture;
                // A texture given directly wins over a temporary with the same id. The lookup sees
                // only temporaries held at this point of the list, so the order of get, set and
                // release matters. With neither found, a null texture is passed on.
                if (auto it = temporaries.find(c.source.nameId); !texture && it != temporaries.end())
                    texture = it->second;
                Shader::SetGlobalTexture(c.nameId, std::move(texture));
                break;
            }
            case RenderCommandKind::SetGlobalColor:
                Shader::SetGlobalColor(c.nameId, Color(c.value.x, c.value.y, c.value.z, c.value.w));
                break;
            case RenderCommandKind::SetGlobalFloat: Shader::SetGlobalFloat(c.nameId, c.value.x); break;
            case RenderCommandKind::SetGlobalVector: Shader::SetGlobalVector(c.nameId, c.value); break;
            // A kind added to the enum without its own case also ends here and is skipped without
            // a message.
            default: break;
        }
    }
    if (!temporaries.empty())
        Debug::LogWarningFormat("CommandBuffer '{}': {} temporary texture(s) not released; taken back", name,
                                temporaries.size());
    // Entries need no erasing here, since the map itself ends with the run.
    for (auto& [id, texture] : temporaries) RenderTexture::ReleaseTemporary(texture);
}

}  // namespace tolvan::engine
