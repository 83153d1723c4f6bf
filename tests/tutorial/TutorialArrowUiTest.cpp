// The tutorial's arrow from the shipped templates: beside a UI element by a quarter of its
// size, following nothing once set on a fixed point, and gone by itself only after it has
// been seen for just over two seconds.

#include "tutorial/ui/TutorialArrowUi.h"

#include <gtest/gtest.h>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "ui/ShippedWindowTest.h"

namespace tolvan {
namespace {

// The element hangs under the window manager's dynamic parent, where the first test also expects
// the arrows, so target and arrow positions can be compared as plain numbers.
class TutorialArrowUiTest : public testing::ShippedWindowTest {
protected:
    // A 100 x 40 UI element at (200, 300).
    engine::GameObject* Target() {
        engine::GameObject* target = engine::GameObject::CreateWithRectTransform("Target", manager->DynamicParent());
        auto* rect = engine::RectTransform::Of(target->transform());
        rect->SetSizeDelta(engine::Vector2(100.0f, 40.0f));
        target->transform()->SetPosition(engine::Vector3(200.0f, 300.0f, 0.0f));
        return target;
    }
};

// A quarter of the 100 x 40 target is 25 across and 10 up, so Top stands at 300 + 10 = 310 and
// Left at 200 - 25 = 175. The offset counts in the same quarters, not in pixels: Right with (1, 2)
// gives 225 + 1 * 25 = 250 and 300 + 2 * 10 = 320.
TEST_F(TutorialArrowUiTest, AnArrowBesideAUiElementStandsAQuarterOfItsSizeOffOnItsSide) {
    const struct {
        ArrowDirections direction;
        engine::Vector2 offset;
        engine::Vector3 expected;
    } cases[] = {
        {ArrowDirections::Top, {}, {200.0f, 310.0f, 0.0f}},
        {ArrowDirections::Left, {}, {175.0f, 300.0f, 0.0f}},
        {ArrowDirections::Right, {}, {225.0f, 300.0f, 0.0f}},
        {ArrowDirections::Right, {1.0f, 2.0f}, {250.0f, 320.0f, 0.0f}},
    };
    engine::GameObject* target = Target();
    for (const auto& c : cases) {
        SCOPED_TRACE(ArrowDirectionName(c.direction));
        TutorialArrowUi* arrow = TutorialArrowUi::Create(c.direction);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->transform()->parent(), manager->DynamicParent());
        arrow->SetScreenRelativePosition(*target, c.direction, false, c.offset);
        Step();
        const engine::Vector3 position = arrow->transform()->position();
        EXPECT_NEAR(position.x, c.expected.x, 0.01f);
        EXPECT_NEAR(position.y, c.expected.y, 0.01f);
    }
}

TEST_F(TutorialArrowUiTest, AnUnknownDirectionIsLoggedAndMakesNoArrow) {
    testing::LogCapture log;
    EXPECT_EQ(TutorialArrowUi::Create(static_cast<ArrowDirections>(7)), nullptr);
    // The match is on the literal text, "directon" included, so the message and this line have to
    // change together.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ShowArrowOnUi: Unsupported arrow directon: 7"));
}

// The hidden phase lasts 10 * 0.5 = 5 seconds, well past the limit, and must leave openTime at 0.
// Once shown, the ninth frame of 0.25 still finds exactly 2.0 and keeps the arrow; the tenth finds
// 2.25 and removes it. Steps of 0.25 add up without rounding, so the comparison at exactly 2.0 is
// dependable.
TEST_F(TutorialArrowUiTest, AnArrowAgesOnlyWhileItsGraphicShowsAndGoesJustAfterTwoSeconds) {
    TutorialArrowUi* arrow = TutorialArrowUi::Create(ArrowDirections::Top);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->iconGameObject.Get(), nullptr);
    arrow->SetScreenRelativePosition(*Target(), ArrowDirections::Top, true);
    // A handle turns false once its arrow is destroyed, which the raw pointer could not tell.
    const engine::Handle<TutorialArrowUi> alive(arrow);
    arrow->SetIconActiveCached(false);
    for (int frame = 0; frame < 10; ++frame) Step(0.5);
    EXPECT_TRUE(alive) << "hidden, it does not age";
    EXPECT_FLOAT_EQ(arrow->openTime, 0.0f);
    arrow->SetIconActiveCached(true);
    for (int frame = 0; frame < 9; ++frame) Step(0.25);
    EXPECT_TRUE(alive) << "exactly two seconds seen at the last frame's check is not over the time";
    Step(0.25);
    EXPECT_FALSE(alive);
}

// The first call follows the tree with both flags true. The second passes a bare point: it drops
// the target and leaves autoDestroy off, while hideIfAnyUiOpen survives.
TEST_F(TutorialArrowUiTest, AFixedPointEndsTheFollowingAndKeepsTheHidingFlag) {
    TutorialArrowUi* arrow = TutorialArrowUi::Create(ArrowDirections::Top);
    ASSERT_NE(arrow, nullptr);
    engine::GameObject* tree = engine::GameObject::Create("Tree");
    arrow->SetWorldPosition(*tree, true, true, engine::Vector2(1.0f, 2.0f));
    EXPECT_TRUE(arrow->worldPositionMode);
    arrow->SetWorldPosition(engine::Vector3(4.0f, 0.0f, 5.0f));
    EXPECT_EQ(arrow->targetObject.Get(), nullptr);
    EXPECT_TRUE(arrow->hideIfAnyUiOpen);
    EXPECT_FALSE(arrow->autoDestroy);
    // Moving the tree after the switch shows that the arrow keeps the stored point and does not
    // read the old target again.
    tree->transform()->SetPosition(engine::Vector3(9.0f, 9.0f, 9.0f));
    Step();
    EXPECT_EQ(arrow->targetPosition, engine::Vector3(4.0f, 0.0f, 5.0f));
    EXPECT_TRUE(arrow->iconGameObject->activeSelf()) << "no production or crafting window is open";
}

}  // namespace
}  // namespace tolvan
