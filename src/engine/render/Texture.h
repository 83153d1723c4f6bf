#pragma once

// Base of the textures: a name, a size in pixels and sampling settings. Nothing uploads
// anything; sizes and formats are exact so the game's measurements hold. Sizes are 1 to
// MaxSize pixels a side; Texture::ClampSize logs and corrects anything else.

#include <string>
#include <string_view>

namespace tolvan::engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture {
public:
    static constexpr int MaxSize = 16384;

    virtual ~Texture() = default;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }

protected:
    Texture(int width, int height, std::string_view what);
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    int width_ = 1;
    int height_ = 1;
};

}  // namespace tolvan::engine
