// Pictures from outside (a news image, a portrait from the server) are decoded only after
// their size is checked against the caller's bound.

#include "engine/render/ImageConversion.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace tolvan::engine {
namespace {

std::vector<std::uint8_t> FourByThree() {
    Texture2D picture(4, 3);
    // The twelve entries match 4 x 3 pixels. One differs in colour, so the picture is not a single
    // flat area.
    std::vector<Color32> pixels(12, Color32(10, 20, 30, 255));
    pixels[5] = Color32(200, 0, 0, 255);
    picture.SetPixels32(pixels);
    picture.Apply();
    return ImageConversion::EncodeToPNG(picture);
}

TEST(ImageConversionTest, APictureOfExactlyTheBoundIsDecodedOnePixelLessRefusesIt) {
    const std::vector<std::uint8_t> png = FourByThree();
    ASSERT_FALSE(png.empty());
    std::string error;
    // The bound counts pixels, not bytes or side length: 4 x 3 = 12 is still accepted at 12 and
    // refused at 11.
    const auto texture = ImageConversion::LoadImage(png, 12, error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 3);

    EXPECT_EQ(ImageConversion::LoadImage(png, 11, error), nullptr);
    EXPECT_EQ(error, "the picture has 4x3 pixels, more than 11");
}

TEST(ImageConversionTest, BytesThatAreNoPictureAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    std::vector<std::uint8_t> truncated = FourByThree();
    // In a PNG the signature, chunk length and chunk type take 16 bytes and the width 4 more, so a
    // cut at 20 leaves the height missing.
    truncated.resize(20);
    const Case cases[] = {
        {"empty", {}, "no picture data"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG picture"},
        {"cut inside the header", truncated, "not a PNG or JPEG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // The bound of 1048576 pixels is far beyond these inputs, so the refusal must come from
        // the bytes themselves.
        EXPECT_EQ(ImageConversion::LoadImage(c.bytes, 1 << 20, error), nullptr);
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace tolvan::engine
