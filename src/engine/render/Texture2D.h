#pragma once

// A readable RGBA32 texture without mip maps. A new texture is white everywhere; the pixels
// are stored only once one is written, so large placeholder textures cost nothing. Pixel
// (0, 0) is the bottom left; row after row upwards in GetPixels / SetPixels.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace tolvan::engine {

enum class TextureFormat { RGBA32 };

class Texture2D : public Texture {
public:
    Texture2D(int width, int height);

    TextureFormat format() const { return TextureFormat::RGBA32; }
    int mipmapCount() const { return 1; }
    bool isReadable() const { return true; }

    // Coordinates outside the texture read the nearest edge pixel.
    Color GetPixel(int x, int y) const;
    // Writes outside the texture are ignored.
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // Exactly width × height colours; any other count is refused with an error.
    bool SetPixels(const std::vector<Color>& colors);
    bool SetPixels32(const std::vector<Color32>& colors);
    // The pixels written since the last Apply now count as uploaded.
    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }

    // Copies a block of the active render target (RenderTexture::active(), the screen without
    // one) to (destX, destY). The part of `source` outside the target or of the destination
    // outside this texture is left out with an error.
    void ReadPixels(const Rect& source, int destX, int destY);

    // Packs the textures into this one, `padding` pixels apart: this texture becomes the
    // smallest power-of-two square, at most maximumAtlasSize a side, that holds them, and each
    // texture's place comes back as a rectangle in UV units (0..1), in the given order.
    // Textures that do not fit together at full size are all scaled down by halves until they
    // do (sampled nearest). A missing texture gets an empty rectangle.
    std::vector<Rect> PackTextures(const std::vector<std::shared_ptr<Texture2D>>& textures, int padding,
                                   int maximumAtlasSize = 2048);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    void EnsureStored();

    std::vector<Color32> pixels_;  // empty: all white
    int applyCount_ = 0;
};

}  // namespace tolvan::engine
