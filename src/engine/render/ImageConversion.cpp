/*
 * Converts between Texture2D pixels and picture bytes in memory, using the stb libraries, whose
 * code is compiled into this unit with static linkage. Encoding and decoding both flip the rows,
 * because textures and picture files store them in opposite order. WritePng adds only the file
 * output to EncodeToPNG, while LoadImage checks length, header and pixel count before it decodes.
 */
#include "engine/render/ImageConversion.h"

#include <cstdint>
#include <fstream>

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/render/Texture2D.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace tolvan::engine {

namespace {

// The callback through which stb delivers encoded bytes; context is the output vector. It appends,
// so output arriving in several pieces is joined in order.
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
            // The row is mirrored, the column kept, and the result scaled to four bytes per pixel.
            // In a 3x2 texture, pixel x=1, y=0 lands at ((2-1-0)*3+1)*4 = 16. The casts widen
            // before multiplying, so large textures do not overflow int.
            const std::size_t o = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + x) * 4;
            rows[o] = p.r;
            rows[o + 1] = p.g;
            rows[o + 2] = p.b;
            rows[o + 3] = p.a;
        }
    std::vector<std::uint8_t> png;
    if (stbi_write_png_to_func(Append, &png, width, height, 4, rows.data(), width * 4) == 0) {
        Debug::LogErrorFormat("ImageConversion.EncodeToPNG: a {}x{} texture could not be encoded", width, height);
        // Empty output is the failure signal WritePng tests for, so partial bytes must not remain.
        png.clear();
    }
    return png;
}

bool ImageConversion::WritePng(const Texture2D& texture, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> png = EncodeToPNG(texture);
    // EncodeToPNG has already logged the failure. Leaving before the file is opened keeps an
    // existing file from being truncated.
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open makes the write fail too, so this one test covers both.
    if (!file) {
        Debug::LogErrorFormat("ImageConversion.WritePng: cannot write {}", path.string());
        return false;
    }
    return true;
}

std::shared_ptr<Texture2D> ImageConversion::LoadImage(std::span<const std::uint8_t> bytes, long long maxPixels,
                                                      std::string& error) {
    // stb takes the length as an int, so larger input is refused before the cast below could
    // change its value.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "no picture data";
        return nullptr;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0 || width <= 0 || height <= 0) {
        error = "not a PNG or JPEG picture";
        return nullptr;
    }
    // Widened before multiplying: 50000x50000 is 2500000000, beyond a 32-bit int. A picture of
    // exactly maxPixels passes.
    if (static_cast<long long>(width) * height > maxPixels) {
        error = fmt::format("the picture has {}x{} pixels, more than {}", width, height, maxPixels);
        return nullptr;
    }
    // The final 4 requests RGBA whatever the file holds, so the copy below can rely on four bytes
    // per pixel; channels still reports the file's own count. The deleter frees the buffer on
    // every way out.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), stbi_image_free);
    if (!decoded) {
        error = std::string("the picture does not decode: ") + stbi_failure_reason();
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Image files store the top row first, textures the bottom row.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const stbi_uc* p =
                decoded.get() + (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + x) * 4;
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x] = Color32{p[0], p[1], p[2], p[3]};
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

}  // namespace tolvan::engine
