// Packing textures into an atlas: 2048 x 2048 at most, 2 pixels apart, as the character
// combiner asks.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace tolvan::engine {
namespace {

std::shared_ptr<Texture2D> Filled(int width, int height, Color32 colour) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(width) * height, colour));
    return texture;
}

TEST(TexturePackingTest, TexturesLandTwoPixelsApartInTheSmallestSquareThatHoldsThem) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    std::vector<std::shared_ptr<Texture2D>> parts = {Filled(512, 512, red), Filled(1024, 256, green),
                                                     Filled(300, 300, blue), nullptr};
    Texture2D atlas(2048, 2048);
    const std::vector<Rect> rects = atlas.PackTextures(parts, 2, 2048);
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(atlas.width(), 1024);
    EXPECT_EQ(atlas.height(), 1024);
    // Tallest first: the 512 square, then the 300 square beside it 2 pixels on, then the wide
    // one in the next row, 2 pixels above the first.
    auto pixelsOf = [&](const Rect& r) {
        return std::vector<float>{r.x * 1024, r.y * 1024, r.width * 1024, r.height * 1024};
    };
    EXPECT_EQ(pixelsOf(rects[0]), (std::vector<float>{0, 0, 512, 512}));
    EXPECT_EQ(pixelsOf(rects[2]), (std::vector<float>{514, 0, 300, 300}));
    EXPECT_EQ(pixelsOf(rects[1]), (std::vector<float>{0, 514, 1024, 256}));
    EXPECT_EQ(pixelsOf(rects[3]), (std::vector<float>{0, 0, 0, 0})) << "no texture, no place";
    EXPECT_EQ(atlas.GetPixel(600, 100).ToColor32(), blue);
    EXPECT_EQ(atlas.GetPixel(513, 100).ToColor32(), (Color32{0, 0, 0, 0})) << "the padding stays clear";
    EXPECT_EQ(atlas.GetPixel(1000, 700).ToColor32(), green);
}

TEST(TexturePackingTest, TooMuchForTheMaximumIsScaledDownByHalves) {
    std::vector<std::shared_ptr<Texture2D>> parts;
    for (int i = 0; i < 4; ++i) parts.push_back(Filled(2048, 2048, Color32{uint8_t(i * 60), 0, 0, 255}));
    Texture2D atlas(2048, 2048);
    const std::vector<Rect> rects = atlas.PackTextures(parts, 2, 2048);
    EXPECT_EQ(atlas.width(), 2048);
    // Halves of 1024 need 2050 pixels with the padding: quarters of 512 it is.
    for (const Rect& r : rects) {
        EXPECT_FLOAT_EQ(r.width, 0.25f);
        EXPECT_FLOAT_EQ(r.height, 0.25f);
    }
    EXPECT_FLOAT_EQ(rects[1].x, 514.0f / 2048.0f);
    EXPECT_EQ(atlas.GetPixel(514 + 10, 10).ToColor32(), (Color32{60, 0, 0, 255}));
}

}  // namespace
}  // namespace tolvan::engine
