// The house's confirmation window: its texts on the own farm and on a friend's, and the
// house upgrade offered on the own farm only.

#include <gtest/gtest.h>

#include <string>

#include "buildings/ui/EnterHomeInteriorConfirmationUi.h"
#include "buildings/ui/UpgradeBuildingButton.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupTestSupport.h"
#include "world/views/SceneView.h"

namespace tolvan {
namespace {

// Opens and closes the house's window on a stub farm and reads back what it shows and registers.
// The stub reports whatever ownership its mine flag holds, and each test puts it into
// Game::GameLevel before opening, since the window's text and button depend on the current level.
// Half a second of frames follows each open or close, so the checks see the settled window. The
// level is shared state and has to be empty again before the next test.
class Farm : public SceneView {
public:
    bool IsAnyFarm() const override { return true; }
    bool IsMyScene() const override { return mine; }
    bool mine = true;
};

class EnterHomeInteriorConfirmationUiTest : public testing::PopupTest {
protected:
    void TearDown() override {
        // The second test leaves its farm as the current level, so it is destroyed here; after the
        // first test the handle is already empty and the branch is skipped. The step gives the
        // destruction a frame before the base fixture takes down its own state.
        if (SceneView* scene = Game::GameLevel().Get()) engine::Object::Destroy(scene->gameObject());
        Game::GameLevel() = {};
        Step();
        PopupTest::TearDown();
    }
    std::vector<StringPair> Texts() const override {
        return {{"home.interior.popup.confirmation.body", "Go inside your house?"},
                {"home.interior.popup.confirmation.body.friend", "Visit your friend's house?"}};
    }
    EnterHomeInteriorConfirmationUi* MakeWindow() {
        engine::GameObject* root = engine::GameObject::CreateWithRectTransform("EnterHome", manager->DynamicParent());
        // Inactive while the tree is wired, so no component starts with its handles unset. The
        // window is returned that way and the tests go straight to Open().
        root->SetActive(false);
        auto* text = engine::GameObject::CreateWithRectTransform("Message", root->transform())->AddComponent<TolvanText>();
        auto* upgrade =
            engine::GameObject::CreateWithRectTransform("Upgrade", root->transform())->AddComponent<UpgradeBuildingButton>();
        auto* window = root->AddComponent<EnterHomeInteriorConfirmationUi>();
        window->messageText = engine::Handle<TolvanText>(text);
        window->upgradeButton = engine::Handle<UpgradeBuildingButton>(upgrade);
        auto* enter = engine::GameObject::CreateWithRectTransform("Enter", root->transform())->AddComponent<TolvanButton>();
        window->enterButton = engine::Handle<TolvanButton>(enter);
        return window;
    }
};

TEST_F(EnterHomeInteriorConfirmationUiTest, TheOwnFarmOffersTheUpgradeAndAFriendsFarmOnlyTheVisit) {
    struct Case {
        bool mine;
        const char* body;
    };
    for (const Case c : {Case{true, "Go inside your house?"}, Case{false, "Visit your friend's house?"}}) {
        SCOPED_TRACE(c.body);
        auto* farm = engine::GameObject::Create("Farm")->AddComponent<Farm>();
        farm->mine = c.mine;
        Game::GameLevel() = farm;
        EnterHomeInteriorConfirmationUi* window = MakeWindow();
        window->Open();
        Frames(0.5);
        EXPECT_EQ(window->messageText->text(), c.body);
        // The flag doubles as the expected value: true wants the button active, false wants it
        // switched off.
        EXPECT_EQ(window->upgradeButton->gameObject()->activeSelf(), c.mine);
        window->Close();
        Frames(0.5);
        engine::Object::Destroy(window->gameObject());
        engine::Object::Destroy(farm->gameObject());
        Game::GameLevel() = {};
        Step();
    }
}

// The tutorial points at the enter button while the window is open.
TEST_F(EnterHomeInteriorConfirmationUiTest, TheEnterButtonIsATutorialTargetWhileTheWindowIsOpen) {
    auto* farm = engine::GameObject::Create("Farm")->AddComponent<Farm>();
    Game::GameLevel() = farm;
    EnterHomeInteriorConfirmationUi* window = MakeWindow();
    ActionRegistry& registry = Game::TutorialManager().UiRegistry;
    // Null before opening shows that building the window registers nothing; the entry exists from
    // Open() until Close().
    EXPECT_EQ(registry.GetElementByIdentifier("EnterHomeInterior.Confirmation"), nullptr);
    window->Open();
    Frames(0.5);
    EXPECT_EQ(registry.GetElementByIdentifier("EnterHomeInterior.Confirmation"), window->enterButton->gameObject());
    window->Close();
    Frames(0.5);
    EXPECT_EQ(registry.GetElementByIdentifier("EnterHomeInterior.Confirmation"), nullptr);
    engine::Object::Destroy(window->gameObject());
}

}  // namespace
}  // namespace tolvan
