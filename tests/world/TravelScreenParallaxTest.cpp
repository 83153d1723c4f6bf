// The travel screen's picture layer: seeded scattering that repeats, scroll following,
// drifting with its wrap-around, and an empty layer where no gap is possible.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "world/scene/TravelScreenParallaxScript.h"

namespace tolvan {
namespace {

class TravelScreenParallaxTest : public engine::testing::EngineTest {
protected:
    // The three images are made as children of the root and put in the pool as the pictures to
    // copy, so the root starts each test with 3 children before Init adds any copies.
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiTypes();
        TravelScreenParallaxScript::RegisterType();
        root = engine::GameObject::CreateWithRectTransform("Parallax");
        layer = root->AddComponent<TravelScreenParallaxScript>();
        for (const char* name : {"Cloud", "Bird", "Balloon"}) {
            auto* image =
                engine::GameObject::CreateWithRectTransform(name, root->transform())->AddComponent<engine::Image>();
            layer->ImagePool.emplace_back(image);
        }
    }

    // Copies the positions out, so a list taken earlier can still be compared after Init or
    // SetDelta has moved or replaced the objects.
    std::vector<engine::Vector2> Positions() const {
        std::vector<engine::Vector2> positions;
        for (const auto& object : layer->Objects()) positions.push_back(object.rect->anchoredPosition());
        return positions;
    }

    engine::GameObject* root = nullptr;
    TravelScreenParallaxScript* layer = nullptr;
};

TEST_F(TravelScreenParallaxTest, SeedFiveScattersTheSamePicturesAtTheSamePlacesOnEveryRun) {
    layer->Init(1920.0f);
    const std::string first = layer->Describe();
    const std::vector<engine::Vector2> firstPositions = Positions();
    engine::Random::InitState(1234);  // whatever drew from the shared generator in between
    layer->Init(1920.0f);
    EXPECT_EQ(layer->Describe(), first);
    EXPECT_EQ(Positions(), firstPositions);
    // The expected width is 1000 * 2 + 1920 = 3920 units, so it grows with the width passed to
    // Init.
    EXPECT_FLOAT_EQ(layer->ParallaxWidth(), 1000.0f * 2.0f + 1920.0f);
    // A frame passes before the children are counted. The count is the 3 pool images plus one for
    // each current copy, so copies left from the first Init would raise it.
    Step();
    ASSERT_FALSE(layer->Objects().empty());
    EXPECT_EQ(static_cast<std::size_t>(root->transform()->childCount()), 3 + layer->Objects().size())
        << "the previous copies are destroyed";
    for (const auto& object : layer->Objects()) {
        EXPECT_GE(object.nativePos.x, 130.0f);
        EXPECT_TRUE(object.rect->gameObject()->activeSelf());
    }
    for (auto& image : layer->ImagePool) EXPECT_FALSE(image->gameObject()->activeSelf()) << "templates stay hidden";
    EXPECT_NE(first.find(" at "), std::string::npos);
}

TEST_F(TravelScreenParallaxTest, EachCopyFollowsTheScrollByTheSpeedFactor) {
    layer->SpeedFactor = 0.5f;
    layer->Init(1000.0f);
    const std::vector<engine::Vector2> before = Positions();
    // The copies move against the scroll: a delta of 100 at a factor of 0.5 takes 100 * 0.5 = 50
    // units off each x.
    layer->SetDelta(100.0f);
    const std::vector<engine::Vector2> after = Positions();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_FLOAT_EQ(after[i].x, before[i].x - 50.0f);
}

struct DriftCase {
    const char* name;
    engine::Vector2 speed;
};

class TravelScreenParallaxDriftTest : public TravelScreenParallaxTest,
                                      public ::testing::WithParamInterface<DriftCase> {};

TEST_P(TravelScreenParallaxDriftTest, AWrappedPictureStartsAtTheOtherEndOnTheBaseLine) {
    const DriftCase& c = GetParam();
    layer->SelfMovingSpeed = c.speed;
    layer->Init(0.0f);
    ASSERT_FALSE(layer->Objects().empty());
    // A reference, not a copy, so that the loop below reads the object's new position after each
    // step.
    const auto& object = layer->Objects().front();
    // The wrap range reaches past both ends of the layer by the copy's own padding.
    const float left = -object.padding;
    const float right = object.parallaxWidth + object.padding;
    // 40 s at 100 units a second carries the copy past either end of its wrap range.
    bool wrapped = false;
    for (int i = 0; i < 400 && !wrapped; ++i) {
        const float before = object.nativePos.x;
        Step(0.1);
        // An ordinary step moves the copy by 100 * 0.1 = 10 units, so a jump of 100 or more is the
        // wrap and smaller moves are passed over.
        if (std::abs(object.nativePos.x - before) < 100.0f) continue;
        wrapped = true;
        EXPECT_FLOAT_EQ(object.nativePos.x, c.speed.x > 0 ? left : right) << "starts again at the other end";
        // The drift adds 10 * 0.1 = 1 unit of height a step, so a height of exactly 0 shows that
        // the wrap put the copy back on the base line.
        EXPECT_FLOAT_EQ(object.nativePos.y, 0.0f) << "a wrap drops the vertical drift";
        EXPECT_EQ(object.rect->anchoredPosition(), object.nativePos + object.scrollDeltaAbs);
    }
    EXPECT_TRUE(wrapped);
}

INSTANTIATE_TEST_SUITE_P(Drift, TravelScreenParallaxDriftTest,
                         ::testing::Values(DriftCase{"Right", engine::Vector2(100.0f, 10.0f)},
                                           DriftCase{"Left", engine::Vector2(-100.0f, 10.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TravelScreenParallaxTest, AZeroMaximumGapOrAnEmptyPoolLeavesTheLayerEmpty) {
    layer->MaxDistance = 0.0f;
    layer->Init(1920.0f);
    EXPECT_TRUE(layer->Objects().empty());
    // A gap is possible again, so the second empty layer can come only from the empty pool.
    layer->MaxDistance = 2000.0f;
    layer->ImagePool.clear();
    layer->Init(1920.0f);
    EXPECT_TRUE(layer->Objects().empty());
}

}  // namespace
}  // namespace tolvan
