#pragma once

// Pictures as files, for people and tests that want to look at a rendered texture.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tolvan::engine {

class Texture2D;

class ImageConversion {
public:
    // The texture as PNG bytes, top row first as image files expect; empty on failure.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
    // Writes EncodeToPNG to `path`; false, with an error, when it cannot.
    static bool WritePng(const Texture2D& texture, const std::filesystem::path& path);
    // Decodes PNG or JPEG bytes into a new texture. The size is read from the header before
    // any pixel is decoded, so a picture above `maxPixels` costs no memory. Null, with the
    // reason in `error`, for bytes that are no picture or a picture too large.
    static std::shared_ptr<Texture2D> LoadImage(std::span<const std::uint8_t> bytes, long long maxPixels,
                                                std::string& error);
};

}  // namespace tolvan::engine
