// Textures and render targets: white default pixels, exact sizes, the temporaries pool and
// read-backs of the active target.

#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/render/RenderTexture.h"
#include "support/LogCapture.h"

namespace tolvan::engine {
namespace {

using ::tolvan::testing::LogCapture;

// The 4x2 texture holds 8 pixels counted row by row from the bottom left, index = y * 4 + x: (1,
// 0) is index 1 and (3, 1) is index 7.
TEST(TextureTest, NewTexturesAreWhiteAndTakeWrittenPixels) {
    Texture2D texture(4, 2);
    EXPECT_EQ(texture.format(), TextureFormat::RGBA32);
    EXPECT_EQ(texture.mipmapCount(), 1);
    EXPECT_EQ(texture.GetPixel(3, 1), Color::white);
    EXPECT_EQ(texture.GetPixels().size(), 8u);
    texture.SetPixel(1, 0, Color::red);
    texture.SetPixel(9, 9, Color::blue);  // outside: ignored
    EXPECT_EQ(texture.GetPixel(1, 0), Color::red);
    EXPECT_EQ(texture.GetPixel(-3, -3), Color::white) << "outside reads the nearest edge";
    EXPECT_EQ(texture.GetPixels32()[1], Color32(255, 0, 0, 255)) << "row by row from the bottom left";
    texture.Apply();
    EXPECT_EQ(texture.applyCount(), 1);

    // The capture opens after the out-of-range SetPixel and GetPixel above, so the one error
    // counted below belongs to the refused SetPixels.
    LogCapture log;
    EXPECT_FALSE(texture.SetPixels(std::vector<Color>(7, Color::black)));
    EXPECT_EQ(texture.GetPixel(1, 0), Color::red) << "a wrong count changes nothing";
    EXPECT_TRUE(texture.SetPixels(std::vector<Color>(8, Color::black)));
    EXPECT_EQ(texture.GetPixel(1, 0), Color::black);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST(TextureTest, SizesOutsideTheRangeAreLoggedAndHeld) {
    struct Case {
        int width, height, expectedWidth, expectedHeight, errors;
    };
    // The errors column counts the wrong dimensions of one object: 0x0 has two, -4x8 only its
    // width. The last row sits inside the range and must log nothing.
    for (const Case& c : {Case{0, 0, 1, 1, 2}, Case{-4, 8, 1, 8, 1}, Case{100000, 2, Texture::MaxSize, 2, 1},
                          Case{2048, 2048, 2048, 2048, 0}}) {
        // Both constructors do the logging, so the capture has to be open before they run.
        LogCapture log;
        Texture2D texture(c.width, c.height);
        RenderTexture target(c.width, c.height);
        EXPECT_EQ(texture.width(), c.expectedWidth);
        EXPECT_EQ(texture.height(), c.expectedHeight);
        EXPECT_EQ(target.width(), c.expectedWidth);
        EXPECT_EQ(target.descriptor().height, c.expectedHeight);
        // A texture and a render target are built from the same size and each logs its own errors,
        // hence the doubling: 0x0 gives 2 * 2 = 4.
        EXPECT_EQ(log.Messages(LogType::Error).size(), std::size_t(c.errors * 2)) << c.width << "x" << c.height;
    }
}

TEST(TextureTest, RenderTextureSettingsAreCheckedAndKept) {
    RenderTexture target(216, 216, 24, RenderTextureFormat::ARGB32, 8);
    target.filterMode = FilterMode::Point;
    EXPECT_EQ(target.depth(), 24);
    EXPECT_EQ(target.antiAliasing(), 8);
    EXPECT_EQ(target.format(), RenderTextureFormat::ARGB32);
    // Constructing a target does not create it; IsCreated follows Create and Release.
    EXPECT_FALSE(target.IsCreated());
    EXPECT_TRUE(target.Create());
    target.Release();
    EXPECT_FALSE(target.IsCreated());

    LogCapture log;
    // 20 lies midway between depths 16 and 24, and 3 midway between 2 and 4 samples. Both settings
    // are corrected and each correction logs an error, so two are expected.
    RenderTexture odd(8, 8, 20, RenderTextureFormat::Default, 3);
    EXPECT_EQ(odd.depth(), 24) << "the nearest depth, ties upwards";
    EXPECT_EQ(odd.antiAliasing(), 4) << "the nearest sample count, ties upwards";
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
}

// The active target and the pool are reached through static calls and outlive a single case, so
// cases that use them share this clean-up.
class TemporaryTest : public ::testing::Test {
protected:
    // Each case gives back what it took, so the pool's counts start at zero in every case.
    void TearDown() override {
        // A case may give back a temporary that is still the active target, as the read-back case
        // does with its blank one. Clearing the active target first keeps it from pointing at
        // something the next call drops from the pool.
        RenderTexture::SetActive(nullptr);
        RenderTexture::ReleaseFreeTemporaries();
        EXPECT_EQ(RenderTexture::TemporariesInUse(), 0u) << "a temporary left in use";
    }
};

TEST_F(TemporaryTest, TemporariesAreReusedByDescriptionAndGivenBackOnce) {
    auto a = RenderTexture::GetTemporary(256, 256, 24);
    auto b = RenderTexture::GetTemporary(256, 256, 24);
    EXPECT_NE(a, b) << "one in use is never handed out twice";
    EXPECT_TRUE(a->isTemporary());
    EXPECT_TRUE(a->IsCreated());
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 2u);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 1u);
    EXPECT_EQ(RenderTexture::PooledTemporaries(), 1u);
    // This takes the texture out of the pool again, so it is in use once more and needs the second
    // release at the end of the case.
    EXPECT_EQ(RenderTexture::GetTemporary(256, 256, 24), a) << "the free one of the same description";
    auto other = RenderTexture::GetTemporary(256, 256, 16);
    EXPECT_NE(other, a);
    EXPECT_EQ(other->depth(), 16);

    LogCapture log;
    // The first release of b is valid and logs nothing; the repeat and the plain RenderTexture log
    // one error each.
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(4, 4));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u) << "twice, and one that is no temporary";
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(other);
}

TEST_F(TemporaryTest, ThePoolOfFreeTemporariesIsBounded) {
    // Forty different sizes match no free temporary, so each pass adds a new one to the pool. The
    // check below needs MaxPooledTemporaries to be 40 or less; a larger limit needs a longer loop.
    for (int size = 1; size <= 40; ++size) RenderTexture::ReleaseTemporary(RenderTexture::GetTemporary(size, size));
    EXPECT_EQ(RenderTexture::PooledTemporaries(), RenderTexture::MaxPooledTemporaries);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0u);
}

TEST_F(TemporaryTest, ReadPixelsCopiesTheActiveTargetAtItsSize) {
    auto target = RenderTexture::GetTemporary(4, 2, 24);
    // Eight pixels for 4x2, in the order GetPixels32 returns them; index 5 is row 1, column 1 (1 *
    // 4 + 1).
    std::vector<Color32> pixels(8, Color32(10, 20, 30, 255));
    pixels[5] = Color32(200, 0, 0, 255);  // (1, 1)
    ASSERT_TRUE(target->WritePixels(pixels));
    // ReadPixels takes no source argument: it reads whichever target is active at the time of the
    // call.
    RenderTexture::SetActive(target);

    Texture2D readBack(target->width(), target->height());
    readBack.ReadPixels(Rect(0, 0, 4, 2), 0, 0);
    readBack.Apply();
    EXPECT_EQ(readBack.width(), 4);
    EXPECT_EQ(readBack.height(), 2);
    EXPECT_EQ(readBack.GetPixels32(), pixels);

    // Unwritten contents read as the placeholder fill.
    auto blank = RenderTexture::GetTemporary(2, 2);
    RenderTexture::SetActive(blank);
    // Destination (2, 0) puts the 2x2 block into columns 2 and 3 of both rows, which are indices
    // 2, 3, 6 and 7. Index 5 lies just left of it and keeps its red.
    readBack.ReadPixels(Rect(0, 0, 2, 2), 2, 0);
    EXPECT_EQ(readBack.GetPixels32()[2], RenderTexture::PlaceholderFill);
    EXPECT_EQ(readBack.GetPixels32()[5], Color32(200, 0, 0, 255)) << "outside the block untouched";

    LogCapture log;
    // Of the 4x4 rectangle at (1, 1) only one pixel lies inside the 2x2 target, and (3, 1) is the
    // last pixel of the texture, index 1 * 4 + 3 = 7. The clipped read logs one error.
    readBack.ReadPixels(Rect(1, 1, 4, 4), 3, 1);  // reaches past both
    EXPECT_EQ(readBack.GetPixels32()[7], RenderTexture::PlaceholderFill) << "the overlap is still read";
    // The largest int as destination x: adding the block's width to it would overflow, so the
    // bounds check must cope without that sum. This is the second error.
    readBack.ReadPixels(Rect(0, 0, 2, 2), 2147483647, 0);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
    EXPECT_FALSE(target->WritePixels(std::vector<Color32>(3)));
    RenderTexture::ReleaseTemporary(target);
    RenderTexture::ReleaseTemporary(blank);
}

TEST_F(TemporaryTest, WithoutAnActiveTargetTheScreenIsRead) {
    // The screen has exactly the size of the rectangle read, so nothing reaches past an edge and
    // the log stays empty.
    Screen::SetResolution(8, 8);
    Texture2D shot(8, 8);
    LogCapture log;
    shot.ReadPixels(Rect(0, 0, 8, 8), 0, 0);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(shot.GetPixels32()[0], RenderTexture::PlaceholderFill);
    // The resolution is set through a static call and would otherwise carry over into later tests.
    Screen::Reset();
}

}  // namespace
}  // namespace tolvan::engine
