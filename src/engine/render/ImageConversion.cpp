#include "engine/render/ImageConversion.h"

#include <fstream>

#include "engine/app/Log.h"
#include "engine/render/Texture2D.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace tolvan::engine {

namespace {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    const std::vector<Color32> pixels = texture.GetPixels32();
    const int width = texture.width(), height = texture.height();
    std::vector<std::uint8_t> rows(pixels.size() * 4);
    // Textures store the bottom row first.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color32& p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
            const std::size_t o = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + x) * 4;
            rows[o] = p.r;
            rows[o + 1] = p.g;
            rows[o + 2] = p.b;
            rows[o + 3] = p.a;
        }
    std::vector<std::uint8_t> png;
    if (stbi_write_png_to_func(Append, &png, width, height, 4, rows.data(), width * 4) == 0) {
        Debug::LogErrorFormat("ImageConversion.EncodeToPNG: a {}x{} texture could not be encoded", width, height);
        png.clear();
    }
    return png;
}

bool ImageConversion::WritePng(const Texture2D& texture, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> png = EncodeToPNG(texture);
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        Debug::LogErrorFormat("ImageConversion.WritePng: cannot write {}", path.string());
        return false;
    }
    return true;
}

}  // namespace tolvan::engine
