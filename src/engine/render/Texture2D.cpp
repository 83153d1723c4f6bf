/*
 * Keeps the pixels in one buffer that is either empty, meaning all white, or exactly width *
 * height long. SetPixel and ReadPixels call EnsureStored before they write, while SetPixels32
 * replaces the whole buffer after checking the count. ReadPixels copies from whichever render
 * target is active at the call, so the wanted target has to be drawn and made active first; with
 * none active it writes a fixed fill colour.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/render/RenderTexture.h"

namespace tolvan::engine {

namespace {
constexpr Color32 White{255, 255, 255, 255};
}

Texture2D::Texture2D(int width, int height) : Texture(width, height, "Texture2D") {}

void Texture2D::EnsureStored() {
    if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), White);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (pixels_.empty()) return White.ToColor();
    return pixels_[Index(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))].ToColor();
}

// The range test comes before EnsureStored, so an ignored write does not allocate the buffer.
void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    EnsureStored();
    pixels_[Index(x, y)] = color.ToColor32();
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    // x runs fastest, the same order SetPixels stores.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) colors.push_back(GetPixel(x, y));
    return colors;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (pixels_.empty()) return std::vector<Color32>(static_cast<std::size_t>(width_) * height_, White);
    return pixels_;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    std::vector<Color32> converted;
    converted.reserve(colors.size());
    for (const Color& c : colors) converted.push_back(c.ToColor32());
    return SetPixels32(converted);
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    // A wrong count leaves the old pixels in place. Storing it would break Index, which relies on
    // the buffer holding every row in full.
    if (colors.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        Debug::LogErrorFormat("Texture2D.SetPixels: {} colours for a {}x{} texture", colors.size(), width_, height_);
        return false;
    }
    pixels_ = colors;
    return true;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* target = RenderTexture::active().get();
    const int targetWidth = target ? target->width() : Screen::Width();
    const int targetHeight = target ? target->height() : Screen::Height();
    if (!std::isfinite(source.x) || !std::isfinite(source.y) || !std::isfinite(source.width) ||
        !std::isfinite(source.height)) {
        Debug::LogError("Texture2D.ReadPixels: the source rectangle is not finite");
        return;
    }
    // Whole pixels, as a read-back can only copy those; wide arithmetic, as the caller's
    // numbers may be anything.
    const long long x0 = static_cast<long long>(std::floor(std::clamp(source.x, -1e9f, 1e9f)));
    const long long y0 = static_cast<long long>(std::floor(std::clamp(source.y, -1e9f, 1e9f)));
    // A negative size becomes 0 and copies nothing. The limit of 1e9 keeps the conversion to an
    // integer in range and the sums below far from overflow.
    const long long w = static_cast<long long>(std::floor(std::clamp(source.width, 0.0f, 1e9f)));
    const long long h = static_cast<long long>(std::floor(std::clamp(source.height, 0.0f, 1e9f)));
    const long long dx0 = destX, dy0 = destY;
    if (x0 < 0 || y0 < 0 || x0 + w > targetWidth || y0 + h > targetHeight || dx0 < 0 || dy0 < 0 || dx0 + w > width_ ||
        dy0 + h > height_) {
        Debug::LogErrorFormat(
            "Texture2D.ReadPixels: ({}, {}) {}x{} of a {}x{} target into ({}, {}) of a {}x{} texture reaches outside; "
            "only the overlap is read",
            source.x, source.y, source.width, source.height, targetWidth, targetHeight, destX, destY, width_, height_);
    }
    // The offsets inside the block that land both in the target and in this texture.
    const long long fromX = std::max({0LL, -x0, -dx0}), toX = std::min({w, targetWidth - x0, width_ - dx0});
    // Reading 10x10 from (-2, 0) of a 100x100 target to (0, 0) of an 8x8 texture gives x from
    // max(0, 2, 0) = 2 up to min(10, 102, 8) = 8: target columns 0 to 5 land in texture columns 2
    // to 7.
    const long long fromY = std::max({0LL, -y0, -dy0}), toY = std::min({h, targetHeight - y0, height_ - dy0});
    // Leaving before EnsureStored keeps a texture that was never written without a buffer.
    if (fromX >= toX || fromY >= toY) return;
    EnsureStored();
    for (long long y = fromY; y < toY; ++y) {
        for (long long x = fromX; x < toX; ++x) {
            const Color32 pixel = target ? target->ReadPixel(int(x0 + x), int(y0 + y)) : RenderTexture::PlaceholderFill;
            pixels_[Index(int(dx0 + x), int(dy0 + y))] = pixel;
        }
    }
}

}  // namespace tolvan::engine
