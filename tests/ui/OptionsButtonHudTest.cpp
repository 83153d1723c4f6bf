// The options bubble: a tap opens it, the next release anywhere closes it, and its main
// badge adds up the badges of the buttons inside.

#include <gtest/gtest.h>

#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/hud/HudButtonTypes.h"
#include "ui/hud/OptionsButtonHud.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/views/SceneView.h"

namespace tolvan {
namespace {

// Exercises the options bubble in two ways: opening and closing it with direct clicks and injected
// pointer input, and summing the badges below it. The fixture registers the badge and HUD button
// types and installs a scene before it creates the button. Frames advance only through Step(), so
// each test decides when the button sees input or picks up its badges.
class OwnScene : public SceneView {
public:
    bool IsMyScene() const override { return true; }
};

class OptionsButtonHudTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NotificationBadge::RegisterType();
        RegisterHudButtonTypes();
        engine::Input::Reset();
        Game::GameLevel() = engine::GameObject::Create("Scene")->AddComponent<OwnScene>();
        root = engine::GameObject::CreateWithRectTransform("OptionsButtonHud");
        options = root->AddComponent<OptionsButtonHud>();
    }
    void TearDown() override {
        // Input state is static and would outlive the case, so a pointer left down must not leak
        // into the next one.
        engine::Input::Reset();
        EngineTest::TearDown();
    }
    NotificationBadge* Badge(const char* name, engine::GameObject* parent) {
        auto* object = engine::GameObject::CreateWithRectTransform(name, parent->transform());
        engine::GameObject::CreateWithRectTransform("Text", object->transform())->AddComponent<engine::Text>();
        return object->AddComponent<NotificationBadge>();
    }
    void Release() {
        engine::Input::InjectPointerDown(engine::Vector2(10, 10));
        // Press and release each get a frame of their own, so the button can see the pointer held
        // before it sees it let go.
        Step();
        engine::Input::InjectPointerUp();
        Step();
    }

    engine::GameObject* root = nullptr;
    OptionsButtonHud* options = nullptr;
};

TEST_F(OptionsButtonHudTest, ATapOpensItATapWhileOpenDoesNothingAndTheNextReleaseClosesIt) {
    Step();
    options->OnClick();
    EXPECT_TRUE(options->IsOpen());
    // These frames carry no pointer input, so the bubble has no release to react to and must stay
    // open.
    Step();
    Step();
    options->OnClick();
    EXPECT_TRUE(options->IsOpen()) << "a tap while open must not close the bubble";
    Release();
    EXPECT_FALSE(options->IsOpen());
    Release();
    EXPECT_FALSE(options->IsOpen()) << "a closed bubble stays closed";
    options->OnClick();
    EXPECT_TRUE(options->IsOpen()) << "the bubble opens again after a close";
}

TEST_F(OptionsButtonHudTest, TheMainBadgeAddsUpTheInnerBadgesAndFollowsTheirChanges) {
    NotificationBadge* main = Badge("Main", root);
    main->badgeVisuals = NotificationBadge::BadgeVisuals::Number;
    // The main badge and both inner values are in place before the first frame, so the sum has to
    // pick up values set earlier: 2 + 3 = 5.
    options->mainNotificationBadge = main;
    engine::GameObject* inner = engine::GameObject::CreateWithRectTransform("Settings", root->transform());
    NotificationBadge* first = Badge("First", inner);
    NotificationBadge* second = Badge("Second", inner);
    first->SetValue(2);
    second->SetValue(3);
    second->gameObject()->SetActive(false);  // an inactive badge still counts
    Step();
    EXPECT_EQ(main->Value(), 5);
    // No Step() follows, so the change from 2 to 1 must reach the main badge within SetValue
    // itself: 5 - 1 = 4.
    first->SetValue(1);
    EXPECT_EQ(main->Value(), 4);
}

}  // namespace
}  // namespace tolvan
