// Texture2D::PackTextures: shelf packing into the smallest power-of-two square that holds
// every texture, apart from the rest of Texture2D.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/app/Log.h"
#include "engine/render/Texture2D.h"

namespace tolvan::engine {

namespace {

// Serves both as a wanted size, with x and y left at 0, and as a final position. Width 0 marks a
// null texture, since real ones are at least 1 wide.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
};

// Rows of textures, tallest first, each row as high as its first texture.
bool Shelve(const std::vector<Placement>& sizes, const std::vector<std::size_t>& order, int side, int padding,
            std::vector<Placement>& out) {
    // With side 64 and padding 2, sizes 40x30, 20x20 and 10x10 go to (0,0), (42,0) and, as 64 + 10
    // passes the side, to (0,32) in a new row. Padding lies between neighbours, not along the
    // edges.
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t i : order) {
        const Placement& s = sizes[i];
        if (s.width == 0) continue;
        if (s.width > side || s.height > side) return false;
        if (x > 0 && x + s.width > side) {
            y += rowHeight + padding;
            x = 0;
            rowHeight = 0;
        }
        if (y + s.height > side) return false;
        out[i] = {x, y, s.width, s.height};
        x += s.width + padding;
        rowHeight = std::max(rowHeight, s.height);
    }
    return true;
}

}  // namespace

// Returns one rectangle per input, in input order, as fractions of the atlas side. If nothing
// fits, it logs an error and returns default rectangles, leaving this texture's size and pixels as
// they were.
std::vector<Rect> Texture2D::PackTextures(const std::vector<std::shared_ptr<Texture2D>>& textures, int padding,
                                          int maximumAtlasSize) {
    padding = std::max(0, padding);
    // The limit need not be a power of two, but the sides tried are: a limit of 1000 allows at
    // most 512.
    const int limit = std::clamp(maximumAtlasSize, 1, Texture::MaxSize);
    std::vector<std::size_t> order(textures.size());
    std::iota(order.begin(), order.end(), 0);
    // Shelve relies on this order for its row heights. Null textures count as height 0, and ties
    // keep their input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return (textures[a] ? textures[a]->height() : 0) > (textures[b] ? textures[b]->height() : 0);
    });
    std::vector<Placement> placed(textures.size());
    float scale = 1.0f;
    int side = 0;
    for (int halvings = 0; side == 0; ++halvings, scale *= 0.5f) {
        std::vector<Placement> sizes(textures.size());
        bool allSinglePixels = true;
        for (std::size_t i = 0; i < textures.size(); ++i) {
            if (!textures[i]) continue;
            // Rounded up and at least 1, so no texture vanishes: a width of 5 becomes 3 at half
            // scale.
            sizes[i].width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(textures[i]->width()) * scale)));
            sizes[i].height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(textures[i]->height()) * scale)));
            allSinglePixels = allSinglePixels && sizes[i].width == 1 && sizes[i].height == 1;
        }
        for (int candidate = 1; candidate <= limit && side == 0; candidate *= 2) {
            // A failed attempt leaves partial placements behind, so each candidate starts afresh.
            std::fill(placed.begin(), placed.end(), Placement{});
            if (Shelve(sizes, order, candidate, padding, placed)) side = candidate;
        }
        // Once every texture is down to one pixel, further halving changes nothing; without this
        // exit the loop would never end.
        if (side == 0 && allSinglePixels) {
            Debug::LogErrorFormat("Texture2D.PackTextures: {} textures do not fit into {} x {} at any scale",
                                  textures.size(), limit, limit);
            return std::vector<Rect>(textures.size());
        }
    }
    width_ = side;
    height_ = side;
    // Padding and unused space stay transparent black.
    pixels_.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), Color32{0, 0, 0, 0});
    std::vector<Rect> rects(textures.size());
    const float unit = 1.0f / static_cast<float>(side);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Placement& p = placed[i];
        if (!textures[i] || p.width == 0) continue;
        const Texture2D& source = *textures[i];
        const std::vector<Color32> pixels = source.GetPixels32();
        for (int y = 0; y < p.height; ++y) {
            const int sy = std::min(source.height() - 1, static_cast<int>((static_cast<float>(y) + 0.5f) / scale));
            for (int x = 0; x < p.width; ++x) {
                const int sx = std::min(source.width() - 1, static_cast<int>((static_cast<float>(x) + 0.5f) / scale));
                pixels_[Index(p.x + x, p.y + y)] = pixels[source.Index(sx, sy)];
            }
        }
        // For side 64, a 20x20 texture at (42,0) gives (0.65625, 0, 0.3125, 0.3125).
        rects[i] = Rect(static_cast<float>(p.x) * unit, static_cast<float>(p.y) * unit,
                        static_cast<float>(p.width) * unit, static_cast<float>(p.height) * unit);
    }
    return rects;
}

}  // namespace tolvan::engine
