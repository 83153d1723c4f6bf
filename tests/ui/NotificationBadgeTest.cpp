// Notification badges: their look, when they show, and the signals parents add up.

#include "ui/widgets/NotificationBadge.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "world/views/SceneView.h"

namespace tolvan {
namespace {

// Drives badges directly and checks their text, whether their object is active, and the old and
// new values they post. The fixture installs a scene whose answer to IsMyScene a test can flip,
// then builds a badge. Badges from the same helper append to one shared list, so posts from
// several badges would mix there. The last case feeds one badge's signal into another to check the
// running total.
class OwnScene : public SceneView {
public:
    bool mine = true;
    bool IsMyScene() const override { return mine; }
};

class NotificationBadgeTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NotificationBadge::RegisterType();
        scene = engine::GameObject::Create("Scene")->AddComponent<OwnScene>();
        Game::GameLevel() = scene;
        badge = Make("Badge");
    }
    // The Text child exists before the badge component is added. The badge is never handed that
    // text here, yet Shown() reads it through the badge.
    NotificationBadge* Make(const char* name) {
        auto* object = engine::GameObject::CreateWithRectTransform(name);
        engine::GameObject::CreateWithRectTransform("Text", object->transform())->AddComponent<engine::Text>();
        auto* made = object->AddComponent<NotificationBadge>();
        made->OnValueChanged.Subscribe(Delegate<BadgeValueChangedSignal>([this](BadgeValueChangedSignal s) {
            posted.push_back({s.OldValue, s.NewValue});
        }));
        return made;
    }
    std::string Shown() { return badge->NotificationText()->text(); }

    OwnScene* scene = nullptr;
    NotificationBadge* badge = nullptr;
    std::vector<std::pair<int, int>> posted;
};

using Posts = std::vector<std::pair<int, int>>;

TEST_F(NotificationBadgeTest, ANumberShowsPostsOnlyRealChangesAndHidesAtZero) {
    badge->Initialize(NotificationBadge::BadgeVisuals::Number);
    badge->SetValue(3);
    EXPECT_EQ(Shown(), "3");
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    // Repeating 3 posts nothing, so three assignments leave two posts: 0 to 3 and 3 to 0.
    badge->SetValue(3);
    badge->SetValue(0);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_EQ(posted, (Posts{{0, 3}, {3, 0}}));
}

TEST_F(NotificationBadgeTest, TheFirstAssignmentPostsEvenWithoutAChange) {
    badge->SetValue(0);
    EXPECT_EQ(posted, (Posts{{0, 0}}));
}

TEST_F(NotificationBadgeTest, AnExclamationShowsInTheOwnSceneOnlyUnlessVisibleOnFriendFarms) {
    badge->SetValue(2);
    EXPECT_EQ(Shown(), "!");
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    scene->mine = false;
    // The scene's answer changed without any signal to the badge, so the refresh is asked for by
    // hand. The value stays 2 throughout.
    badge->UpdateVisuals();
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    badge->visibleOnFriendFarm = true;
    badge->UpdateVisuals();
    EXPECT_TRUE(badge->gameObject()->activeSelf());
}

TEST_F(NotificationBadgeTest, ABadgeThatFollowsItsChildrenRefusesADirectValue) {
    badge->contentType = NotificationBadge::BadgeContentType::SearchChildren;
    // The signal 0 to 2 adds 2, and the refused 5 must leave that total untouched.
    badge->OnChildValueChange({0, 2});
    try {
        badge->SetValue(5);
        FAIL() << "a direct value was taken";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot directly change this badge's value");
    }
    EXPECT_EQ(badge->Value(), 2);
}

TEST_F(NotificationBadgeTest, ChildrenSignalTheirParent) {
    NotificationBadge* parent = Make("Parent");
    parent->contentType = NotificationBadge::BadgeContentType::SearchChildren;
    parent->OnChildValueChange({0, 1});
    badge->OnValueChanged.Subscribe(Delegate<BadgeValueChangedSignal>(parent, &NotificationBadge::OnChildValueChange));
    // The parent adds new minus old to what it holds: from 1, the child's 0 to 1 makes 2, then 1
    // to 4 makes 5. The direct call below adds another 3, giving 8.
    badge->SetValue(1);
    badge->SetValue(4);
    EXPECT_EQ(parent->Value(), 5);
    parent->OnChildValueChange({1, 4});
    EXPECT_EQ(parent->Value(), 8);
}

}  // namespace
}  // namespace tolvan
