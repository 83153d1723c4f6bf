#pragma once

// CommandBuffer: a named list of rendering commands, recorded in call order, that a camera
// runs at a point of its frame (CameraEvent) for as long as it is attached. Nothing is
// drawn: a run hands out and takes back the temporary textures named by id and sets the
// global shader values it names, so shaders' inputs can be read; the draws, clears, target
// switches, copies and blits stay records a test reads.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {

class Camera;
class Material;
class Mesh;
class Renderer;

// Where in a camera's frame attached buffers run.
enum class CameraEvent {
    BeforeForwardOpaque,
    AfterForwardOpaque,
    BeforeImageEffects,
    AfterImageEffects,
    AfterEverything,
};

enum class BuiltinRenderTextureType { None, CameraTarget, CurrentActive };

// A target: a temporary by property id, a texture, or one the camera has.
struct RenderTargetIdentifier {
    int nameId = -1;
    std::shared_ptr<Texture> texture;
    BuiltinRenderTextureType builtin = BuiltinRenderTextureType::None;

    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(int id) : nameId(id) {}
    RenderTargetIdentifier(std::shared_ptr<Texture> t) : texture(std::move(t)) {}
    RenderTargetIdentifier(BuiltinRenderTextureType type) : builtin(type) {}
    bool operator==(const RenderTargetIdentifier&) const = default;
};

enum class RenderCommandKind {
    GetTemporaryRT,
    ReleaseTemporaryRT,
    SetRenderTarget,
    ClearRenderTarget,
    DrawRenderer,
    DrawMeshInstanced,
    SetGlobalTexture,
    SetGlobalColor,
    SetGlobalFloat,
    SetGlobalVector,
    CopyTexture,
    Blit,
};

struct RenderCommand {
    RenderCommandKind kind = RenderCommandKind::SetRenderTarget;
    // GetTemporaryRT (a width or height of -1 is the camera's), ReleaseTemporaryRT, globals.
    int nameId = -1;
    int width = 0;
    int height = 0;
    int depthBuffer = 0;
    FilterMode filter = FilterMode::Point;
    RenderTextureFormat format = RenderTextureFormat::Default;
    int antiAliasing = 1;
    // SetRenderTarget, SetGlobalTexture (source), CopyTexture and Blit.
    RenderTargetIdentifier source;
    RenderTargetIdentifier target;
    // ClearRenderTarget.
    bool clearDepth = false;
    bool clearColor = false;
    Color backgroundColor;
    float depth = 1.0f;
    // DrawRenderer, DrawMeshInstanced, Blit.
    Handle<Renderer> renderer;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    int subMeshIndex = 0;
    int shaderPass = -1;  // every pass
    std::vector<Matrix4x4> matrices;
    // SetGlobalColor, SetGlobalFloat, SetGlobalVector.
    Vector4 value;
};

class CommandBuffer {
public:
    CommandBuffer() = default;
    explicit CommandBuffer(std::string bufferName) : name(std::move(bufferName)) {}

    std::string name;

    const std::vector<RenderCommand>& commands() const { return commands_; }
    void Clear() { commands_.clear(); }

    void GetTemporaryRT(int nameId, int width, int height, int depthBuffer = 0, FilterMode filter = FilterMode::Point,
                        RenderTextureFormat format = RenderTextureFormat::Default, int antiAliasing = 1);
    void ReleaseTemporaryRT(int nameId);
    void SetRenderTarget(const RenderTargetIdentifier& target);
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth = 1.0f);
    // A null renderer or material is refused with an error.
    void DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMeshIndex = 0,
                      int shaderPass = -1);
    void DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int subMeshIndex, std::shared_ptr<Material> material,
                           int shaderPass, std::span<const Matrix4x4> matrices);
    void SetGlobalTexture(int nameId, const RenderTargetIdentifier& value);
    void SetGlobalColor(int nameId, const Color& value);
    void SetGlobalFloat(int nameId, float value);
    void SetGlobalVector(int nameId, const Vector4& value);
    void CopyTexture(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target);
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target,
              std::shared_ptr<Material> material = nullptr, int pass = -1);

    // Runs the buffer for a camera: temporaries are handed out and taken back, globals set.
    // Temporaries still held at the end are taken back with a warning.
    void Execute(const Camera& camera) const;

private:
    std::vector<RenderCommand> commands_;
};

}  // namespace tolvan::engine
