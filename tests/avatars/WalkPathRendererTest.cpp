// The walk path marker: the circle at the target and its timed disappearance, the cross,
// and the trail of dots one unit apart that pop up one after the other and vanish ahead of
// the farmer, each trail cancelling the one before.

#include "avatars/WalkPathRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "avatars/ActorAnimatorRig.h"
#include "client/ClientTypes.h"
#include "engine/EngineTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::Vector3;

nlohmann::json Marker(const char* name) { return {{"name", name}, {"components", {{{"$type", "Engine.Animator"}}}}}; }

nlohmann::json Blob() {
    return {
        {"name", "Blob"},
        {"components", {{{"$type", "Engine.SpriteRenderer"}, {"color", "#FF0000"}}, {{"$type", "Engine.Animation"}}}}};
}

class WalkPathRendererTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        engine::GameObject* farmer = engine::GameObject::Create("Farmer");
        marker = farmer->AddComponent<WalkPathRenderer>();
        marker->Create(engine::Template(Marker("Torus")), engine::Template(Marker("Cross")), engine::Template(Blob()));
        for (engine::GameObject* shown : {marker->circle.Get(), marker->cross.Get()})
            shown->GetComponent<engine::Animator>()->SetRuntimeAnimatorController(testing::ActorController());
    }

    static std::vector<std::string> Writes(const engine::Handle<engine::GameObject>& shown) {
        return testing::ParameterWrites(*shown->GetComponent<engine::Animator>());
    }
    static bool Shown(const engine::Handle<engine::GameObject>& shown) { return shown && shown->activeSelf(); }
    std::vector<float> DotsAlongX() const {
        std::vector<float> xs;
        for (const engine::Handle<engine::GameObject>& dot : marker->blobTransforms)
            xs.push_back(dot->transform()->position().x);
        return xs;
    }

    WalkPathRenderer* marker = nullptr;
};

TEST_F(WalkPathRendererTest, CreationHidesCircleAndCrossUnderTheirOwnRootAndTakesTheDotColour) {
    engine::GameObject* root = engine::GameObject::Find("WalkPathRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(marker->walkPathVisualizationRoot.Get(), root);
    EXPECT_EQ(marker->circle->transform()->parent(), root->transform());
    EXPECT_FALSE(Shown(marker->circle));
    EXPECT_FALSE(Shown(marker->cross));
    EXPECT_EQ(marker->blobColor, engine::Color::red);
    EXPECT_TRUE(root->transform()->childCount() == 2) << "the probe dot is gone";
}

TEST_F(WalkPathRendererTest, ATrailShowsTheCircleAndDotsOneUnitApartThatVanishAheadOfTheFarmer) {
    marker->DrawPath({{0, 0, 0}, {5, 0, 0}}, true, 2.0f);
    ASSERT_TRUE(Shown(marker->circle));
    EXPECT_EQ(marker->circle->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(Writes(marker->circle), std::vector<std::string>{"SetTrigger Appear"});
    // Dots at 2, 3 and 4 units (never at the first unit), one every 0.077 s, lying flat and red.
    Step(0.05);
    EXPECT_TRUE(marker->blobTransforms.empty());
    Step(0.2);
    ASSERT_EQ(DotsAlongX(), (std::vector<float>{2, 3, 4}));
    for (const auto& dot : marker->blobTransforms) {
        EXPECT_FLOAT_EQ(dot->transform()->position().y, 0.1f);
        EXPECT_EQ(dot->GetComponent<engine::SpriteRenderer>()->color, engine::Color::red);
        EXPECT_NEAR(dot->transform()->eulerAngles().x, 90.0f, 1e-3f);
    }
    // At 3 units a second, dot i starts to vanish (i - 1.5) / 3 s after the tap, the first
    // ones as soon as they are shown.
    Step(0.1);
    EXPECT_EQ(DotsAlongX(), std::vector<float>{4});
    Step(0.2);
    EXPECT_TRUE(marker->blobTransforms.empty());
    // The circle starts to go 0.4 s before the farmer arrives.
    for (int i = 0; i < 9; ++i) Step(0.1);
    EXPECT_EQ(Writes(marker->circle), std::vector<std::string>{"SetTrigger Appear"});
    Step(0.2);
    EXPECT_EQ(Writes(marker->circle), (std::vector<std::string>{"SetTrigger Appear", "SetTrigger Disappear"}));
}

TEST_F(WalkPathRendererTest, ShortPathsShowNoDotsAndAQuickWalkHidesTheCircleNextFrame) {
    marker->DrawPath({{0, 0, 0}, {1.5f, 0, 0}}, true, 0.3f);
    Step(0.1);
    EXPECT_TRUE(marker->blobTransforms.empty());
    EXPECT_EQ(Writes(marker->circle), (std::vector<std::string>{"SetTrigger Appear", "SetTrigger Disappear"}));
    marker->DrawPath({{0, 0, 0}}, false, 0.0f);
    Step(0.5);
    EXPECT_TRUE(marker->blobTransforms.empty());
}

TEST_F(WalkPathRendererTest, ANewTrailCancelsTheDotsOfTheLastOne) {
    marker->DrawPath({{0, 0, 0}, {0, 0, 20}}, true, 7.0f);
    Step(0.05);
    marker->DrawPath({{0, 0, 0}, {4, 0, 0}}, true, 1.0f);
    Step(0.2);
    for (const auto& dot : marker->blobTransforms) EXPECT_FLOAT_EQ(dot->transform()->position().z, 0.0f);
    EXPECT_EQ(DotsAlongX(), (std::vector<float>{2, 3}));
}

TEST_F(WalkPathRendererTest, TheCrossMarksAnUnreachableTapAndATrailWithoutCircleKeepsIt) {
    marker->DrawPath({{0, 0, 0}, {5, 0, 0}}, true, 2.0f);
    marker->DrawX({7, 0, 7});
    EXPECT_TRUE(Shown(marker->cross));
    EXPECT_FALSE(Shown(marker->circle));
    EXPECT_EQ(marker->cross->transform()->position(), Vector3(7, 0, 7));
    EXPECT_EQ(Writes(marker->cross), std::vector<std::string>{"SetTrigger Appear"});
    marker->DrawPath({{0, 0, 0}, {5, 0, 0}}, false, 2.0f);
    EXPECT_TRUE(Shown(marker->cross));
    EXPECT_FALSE(Shown(marker->circle));
}

TEST_F(WalkPathRendererTest, ATrailOfMoreThanAHundredDotsIsAnErrorAndEachFurtherSegmentAddsOneDot) {
    testing::LogCapture log;
    marker->DrawPath({{0, 0, 0}, {150, 0, 0}, {150, 0, 10}}, false, 60.0f);
    const std::vector<std::string> errors = log.Messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "While: Too many loops. Segment Distance: 150 remainingSpaceNeeded: 1 coveredSegDistance: 101");
    EXPECT_EQ(errors[1], "While: Too many loops. Segment Distance: 59 remainingSpaceNeeded: 1 coveredSegDistance: 1");
    // Dots 1 to 100 on the first segment, one unit apart from x = 2, and one on the second,
    // which starts 49 units (what the first left over) before its corner.
    for (int i = 0; i < 22; ++i) Step(0.1);
    ASSERT_FALSE(marker->blobTransforms.empty());
    EXPECT_EQ(marker->blobTransforms.back()->transform()->position(), Vector3(150, 0.1f, -48));
    EXPECT_EQ(marker->blobTransforms.front()->transform()->position().y, 0.1f);
    EXPECT_GT(marker->blobTransforms.size(), 85u);
    EXPECT_LT(marker->blobTransforms.size(), 101u);
}

}  // namespace
}  // namespace tolvan
