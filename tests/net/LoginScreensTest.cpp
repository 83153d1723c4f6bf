// The intro screen's bar and start action, and the reconnect screen's fail-safe.

#include <gtest/gtest.h>

#include <memory>

#include "client/LoginScene.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/events/TolvanEvent.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

using engine::LogType;

// Runs the real login scene on a clock that moves only in Step, so delays of several seconds pass
// without waiting.
class LoginScreensTest : public ::testing::Test {
protected:
    // The player is built from the clock, which works because clock is declared before player and
    // members are initialized in that order.
    LoginScreensTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        scene = LoginScene::Build();
        // The flow itself is not under test here.
        engine::Object::DestroyImmediate(scene.Login->gameObject());
        // The object behind this pointer has just been destroyed, so the pointer is cleared to
        // keep it from dangling.
        scene.Login = nullptr;
    }
    ~LoginScreensTest() override {
        // The active scene is shared by the whole process, so its objects are removed here or the
        // next case would find them.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            engine::Object::DestroyImmediate(root);
    }
    void Step(double seconds) {
        // Time moves in frames of 0.1 s, so Step(0.2) runs two. Sums of 0.1 can end slightly below
        // the target, and the small margin keeps that from adding an extra frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            clock->Advance(0.1);
            player.Frame();
        }
    }
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    LoginScene scene;
};

TEST_F(LoginScreensTest, BarShowsWeightedPercentageAndStartActionRunsOnce) {
    IntroScreenUi& intro = *scene.IntroScreen;
    int starts = 0;
    intro.RegisterProgressItems(LoginScript::ProgressLabels());
    intro.SetStartingTransitionAction([&] { ++starts; });
    intro.SetEnabled();
    Step(0.2);
    EXPECT_EQ(starts, 1);
    intro.OnStartTransitionFinished();  // the opening animation calls back twice
    EXPECT_EQ(starts, 1);

    struct Case {
        const char* label;
        float progress;
        const char* expected;
    };
    // The rows build on each other and must stay in order. The first four finished items bring the
    // bar to 9%, and AssetDownload at one half lifts it to 49%, so that item accounts for about 80
    // points. Connected at 0 adds nothing.
    const Case cases[] = {
        {"Startup", 1.0f, "m 1%"},    {"Status", 1.0f, "m 3%"},         {"Authentication", 1.0f, "m 8%"},
        {"Connecting", 1.0f, "m 9%"}, {"AssetDownload", 0.5f, "m 49%"}, {"Connected", 0.0f, "m 49%"},
    };
    for (const Case& c : cases) {
        intro.SetLoadingBarMessage("m");
        intro.SetLoadingBarProgress(c.label, c.progress);
        EXPECT_EQ(intro.loadingBarMessageText->text(), c.expected) << c.label;
    }
    testing::LogCapture log;
    // An unregistered label is reported as an error in the log, not thrown.
    intro.SetLoadingBarProgress("NoSuchLabel", 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "IntroScreenUi"));
}

TEST_F(LoginScreensTest, IntroLeavesOnceOnTheFirstOfCharacterCreationAndSceneSync) {
    scene.IntroScreen->SetEnabled();
    Step(0.2);
    int destroyed = 0;
    // The subscription is held in a local so that it lasts until the end of the case.
    const EventSubscription seen = testing::TestIsolation::Subscribe(
        TolvanEvent::IntroScreenDestroyed, EventHandler([&](const EventPayload&) { ++destroyed; }));
    Game::EventBus().Post(TolvanEvent::ClientNewerRedirect);
    // The redirect event shows the staging marker but does not close the screen.
    EXPECT_TRUE(scene.IntroScreen->stagingMarker->activeSelf());
    // A handle turns false once its object is destroyed, whereas a plain pointer could not be
    // checked after that.
    engine::Handle<engine::GameObject> intro(scene.IntroScreen->gameObject());
    Game::EventBus().Post(TolvanEvent::CharacterCreationOpened);
    Step(0.3);
    EXPECT_FALSE(intro);
    // The second of the two events arrives when the screen is already gone and must not announce
    // its end again.
    Game::EventBus().Post(TolvanEvent::SceneSynced);
    Step(0.3);
    EXPECT_EQ(destroyed, 1);
}

// Each SetLoading locks the button and starts the six seconds anew.
TEST_F(LoginScreensTest, ReconnectFailSafeRunsSixSecondsAfterTheLastLock) {
    ReconnectScreenUi& screen = *scene.ReconnectScreen;
    screen.SetEnabled();
    EXPECT_TRUE(screen.button->interactable());
    EXPECT_FALSE(screen.LoadingCircle->activeSelf());

    testing::LogCapture log;
    screen.SetLoading();
    Step(3.0);
    screen.SetLoading();  // only this one's fail-safe runs
    // Now 8 s have passed since the first lock but 5 s since the second. A fail-safe left over
    // from the first would already have freed the button.
    Step(5.0);
    EXPECT_FALSE(screen.button->interactable());
    EXPECT_TRUE(screen.LoadingCircle->activeSelf());
    // This brings the second lock to 6.2 s, past its limit.
    Step(1.2);
    EXPECT_TRUE(screen.button->interactable());
    // Exactly one warning shows that the replaced fail-safe did not also run.
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Reconnect button stayed locked for more than 6 secs."));

    log.Clear();
    screen.SetLoading();
    Step(2.0);
    screen.SetEnabled();  // stops the fail-safe
    // Together with the 2 s before, this passes the six-second limit, so a fail-safe that was
    // still running would have logged its warning.
    Step(6.0);
    EXPECT_TRUE(log.Messages(LogType::Warning).empty());
    screen.SetDisabled();
    EXPECT_FALSE(screen.gameObject()->activeSelf());
}

}  // namespace
}  // namespace tolvan
