#pragma once

// Pictures as files, for people and tests that want to look at a rendered texture.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tolvan::engine {

class Texture2D;

class ImageConversion {
public:
    // The texture as PNG bytes, top row first as image files expect; empty on failure.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
    // Writes EncodeToPNG to `path`; false, with an error, when it cannot.
    static bool WritePng(const Texture2D& texture, const std::filesystem::path& path);
};

}  // namespace tolvan::engine
