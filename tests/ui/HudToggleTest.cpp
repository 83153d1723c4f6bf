// Hiding and showing the head-up display with alpha fades: exclusions, elements never
// created, a new fade cancelling the running one, and single fades while it is hidden.

#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "ui/HudTestSupport.h"
#include "ui/kernel/UiFadeContainer.h"
#include "ui/kernel/BaseUi.h"
#include "ui/hud/BuildingButtonUi.h"
#include "ui/hud/HudButton.h"
#include "ui/hud/StorageButtonUi.h"

namespace tolvan {
namespace {

// Works on two real HUD elements and leaves the others uncreated, so a test can tell what a fade
// does to existing elements from what it does to absent ones.
class HudToggleTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Instance() creates the element on request. The fades pass over elements that do not
        // exist, so without these two calls there would be no alpha to measure.
        storage = Catalogue().StorageButtonUi.Instance().Get();
        build = Catalogue().BuildingButtonUi.Instance().Get();
        ASSERT_NE(storage, nullptr);
        ASSERT_NE(build, nullptr);
    }
    static float Alpha(engine::Component* element) { return UiManager::GetCanvasGroup(element->gameObject())->alpha(); }
    BaseUi* storage = nullptr;
    BaseUi* build = nullptr;
};

// An element not yet created keeps its place as a null entry, so the length and the positions stay
// fixed and callers must check each entry for null.
TEST_F(HudToggleTest, TheHudListHasItsTwentySixEntriesAndCreatesNothing) {
    const std::vector<engine::Component*> hud = manager->CollectHudList();
    ASSERT_EQ(hud.size(), 26u);
    EXPECT_EQ(hud[6], storage);
    EXPECT_EQ(hud[15], build);
    EXPECT_EQ(hud[0], nullptr);
    EXPECT_FALSE(Catalogue().CurrenciesUi.IsCreated());
}

TEST_F(HudToggleTest, HidingFadesOutOverThreeTenthsAndStopsBlockingAtOnce) {
    manager->ToggleHud(false);
    EXPECT_FALSE(manager->isHudShown);
    // Checked before any frame has run: input blocking ends with the call itself, not with the
    // fade.
    EXPECT_FALSE(UiManager::GetCanvasGroup(storage->gameObject())->blocksRaycasts);
    // Half of the 0.3 second fade leaves the alpha strictly between 0 and 1. The two further steps
    // of 0.1 bring the total to 0.35, past the end.
    Step(0.15);
    EXPECT_GT(Alpha(storage), 0.0f);
    EXPECT_LT(Alpha(storage), 1.0f);
    Run(0.2);
    EXPECT_FLOAT_EQ(Alpha(storage), 0.0f);
    EXPECT_TRUE(storage->gameObject()->activeSelf()) << "a faded element stays active";
    EXPECT_FALSE(Catalogue().CurrenciesUi.IsCreated()) << "an element never created is not made for the fade";
}

TEST_F(HudToggleTest, HidingTwiceAndShowingOnceShowsEverythingAndANewFadeWins) {
    manager->ToggleHud(false);
    Step(0.15);
    manager->ToggleHud(false);
    Step(0.1);
    const float partway = Alpha(storage);
    manager->ToggleHud(true);
    EXPECT_TRUE(manager->isHudShown);
    // A frame of zero length lets the new fade write its starting value without moving on. Had it
    // started from 0 or 1, the jump would show here.
    Step(0.0);
    EXPECT_NEAR(Alpha(storage), partway, 1e-4f) << "the new fade starts from the current alpha";
    Run(0.4);
    EXPECT_FLOAT_EQ(Alpha(storage), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(build), 1.0f);
    EXPECT_TRUE(UiManager::GetCanvasGroup(storage->gameObject())->blocksRaycasts);
}

TEST_F(HudToggleTest, AnExcludedTypeStaysVisible) {
    // The exclusion goes by the element's type. The build button, which is not listed, shows that
    // the fade did run.
    manager->ToggleHud(false, {std::type_index(typeid(StorageButtonUi))});
    Run(0.5);
    EXPECT_FLOAT_EQ(Alpha(storage), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(build), 0.0f);
}

TEST_F(HudToggleTest, WhileHiddenAHudElementCannotFadeInAloneButAWindowCan) {
    manager->ToggleHud(false);
    Run(0.5);
    manager->ToggleFadeUi(storage, true, 0.3f);
    // The window is a HudButton too, but it was not made by the catalogue and so is no entry of
    // the HUD list. Its alpha is set to 0 first, so that reaching 1 can only come from the fade.
    auto* window = engine::GameObject::CreateWithRectTransform("Window")->AddComponent<HudButton>();
    UiManager::GetCanvasGroup(window->gameObject())->SetAlpha(0.0f);
    manager->ToggleFadeUi(window, true, 0.3f);
    Run(0.5);
    EXPECT_FLOAT_EQ(Alpha(storage), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(window), 1.0f);
}

TEST_F(HudToggleTest, ACancelledFadeNeverRunsItsCompletion) {
    int outs = 0, ins = 0;
    manager->FadeOutUi(
        storage->gameObject(), [&outs] { ++outs; }, 0.3f);
    Step(0.1);
    manager->FadeInUi(
        storage->gameObject(), [&ins] { ++ins; }, 0.3f);
    // Long enough for both fades to end: had the first one survived its cancellation at 0.1 of 0.3
    // seconds, its completion would have run by now and raised the count.
    Run(0.5);
    EXPECT_EQ(outs, 0);
    EXPECT_EQ(ins, 1);
}

TEST_F(HudToggleTest, AKeptBubbleReturnsToTheFadingLayerOnceTheHudIsBack) {
    auto* layer = engine::GameObject::CreateWithRectTransform("Fade", root->transform());
    auto* fadeRoot = engine::GameObject::CreateWithRectTransform("FadeRoot", layer->transform());
    auto* keep = engine::GameObject::CreateWithRectTransform("Keep", layer->transform());
    auto* container = layer->AddComponent<UiFadeContainer>();
    // No template fills these fields here, so the roots and the canvas group are set by hand, and
    // the container is handed to the manager before the HUD is toggled.
    container->fadeRoot = fadeRoot->transform();
    container->alwaysVisibleRoot = keep->transform();
    container->canvasGroup = layer->AddComponent<engine::CanvasGroup>();
    manager->FadeContainer = container;
    auto* bubble =
        engine::GameObject::CreateWithRectTransform("Bubble", fadeRoot->transform())->AddComponent<HudButton>();
    manager->ToggleHud(false, {}, bubble);
    // The bubble changes parent within the call, before the layer starts to fade. The way back is
    // checked only after the fade-in has had time to finish.
    EXPECT_EQ(bubble->transform()->parent(), keep->transform());
    Run(0.5);
    EXPECT_FLOAT_EQ(container->canvasGroup->alpha(), 0.0f);
    manager->ToggleHud(true);
    Run(0.5);
    EXPECT_EQ(bubble->transform()->parent(), fadeRoot->transform());
}

TEST_F(HudToggleTest, TheDebugOverlayFadesWithTheHud) {
    engine::GameObject* debug = engine::GameObject::CreateWithRectTransform("Debug", root->transform());
    manager->debugElements = debug;
    manager->ToggleHud(false);
    Run(0.5);
    EXPECT_FLOAT_EQ(UiManager::GetCanvasGroup(debug)->alpha(), 0.0f);
    manager->ToggleHud(true);
    Run(0.5);
    EXPECT_FLOAT_EQ(UiManager::GetCanvasGroup(debug)->alpha(), 1.0f);
}

TEST_F(HudToggleTest, ASceneChangeShowsAHiddenHudAgain) {
    manager->ToggleHud(false);
    Run(0.5);
    Game::EventBus().Post(TolvanEvent::OnSceneChange);
    // The flag is read straight after the post with no frame between, so the event is handled at
    // once; only the alpha needs the time that follows.
    EXPECT_TRUE(manager->isHudShown);
    Run(0.5);
    EXPECT_FLOAT_EQ(Alpha(storage), 1.0f);
}

}  // namespace
}  // namespace tolvan
