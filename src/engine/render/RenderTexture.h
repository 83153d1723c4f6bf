#pragma once

// A render target as data: size, depth bits, sample count, format and filter, whether it is
// created, and the temporaries pool. A camera that renders into it draws the scene's meshes
// (SoftwareRasterizer); until then its contents are a placeholder fill (clear black) unless a
// test writes pixels with WritePixels, and read-backs (Texture2D::ReadPixels of the active
// target) copy exactly those.
//
// Temporaries: GetTemporary hands out a free pooled texture of the same description or makes
// one; ReleaseTemporary gives it back. The pool keeps at most MaxPooledTemporaries free ones
// (the oldest go first), so a caller that asks for ever new sizes cannot grow it without end.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace tolvan::engine {

enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, RHalf, Depth, DefaultHDR };

struct RenderTextureDescriptor {
    int width = 1;
    int height = 1;
    int depthBufferBits = 0;  // 0, 16, 24 or 32
    RenderTextureFormat format = RenderTextureFormat::Default;
    int antiAliasing = 1;  // 1, 2, 4 or 8
    bool operator==(const RenderTextureDescriptor&) const = default;
};

class RenderTexture : public Texture {
public:
    static constexpr std::size_t MaxPooledTemporaries = 16;

    // Bad depths and sample counts are logged and replaced by the nearest allowed value (the
    // larger one between two).
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::Default,
                  int antiAliasing = 1);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);

    int depth() const { return descriptor_.depthBufferBits; }
    int antiAliasing() const { return descriptor_.antiAliasing; }
    RenderTextureFormat format() const { return descriptor_.format; }
    const RenderTextureDescriptor& descriptor() const { return descriptor_; }
    bool isTemporary() const { return temporary_; }

    // Made on first use (a camera render, Create, activation); Release frees it again.
    bool IsCreated() const { return created_; }
    bool Create();
    void Release();

    // The pixel a read-back sees; (0, 0) is the bottom left, outside reads the nearest edge.
    Color32 ReadPixel(int x, int y) const;
    // Stands in for rendered contents: exactly width × height colours, else refused.
    bool WritePixels(std::vector<Color32> pixels);

    // The target read-backs read from; nullptr is the screen.
    static const std::shared_ptr<RenderTexture>& active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::Default,
                                                       int antiAliasing = 1);
    static std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
    // A texture that is not a temporary in use is refused with an error.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporaries handed out and not given back; free ones waiting in the pool.
    static std::size_t TemporariesInUse();
    static std::size_t PooledTemporaries();
    // Drops the free pool (the ones in use stay theirs).
    static void ReleaseFreeTemporaries();

    // The fill a read-back of unwritten contents gives (also the screen's).
    static constexpr Color32 PlaceholderFill{0, 0, 0, 0};

private:
    static RenderTextureDescriptor Checked(RenderTextureDescriptor descriptor);

    RenderTextureDescriptor descriptor_;
    std::vector<Color32> pixels_;  // empty: the placeholder fill
    bool created_ = false;
    bool temporary_ = false;
    bool inUse_ = false;
};

}  // namespace tolvan::engine
