// The intro screen read from data: its settings by name, the rotating hints, the bar
// through the first asset download, and the outro one frame after the first scene is
// synced or the character creation opens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "client/ClientTypes.h"
#include "core/events/AssetBundleDownloadProgressData.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "engine/animation/Animator.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "net/LoginScript.h"
#include "services/analytics/Tracking.h"
#include "support/LocaTables.h"
#include "support/LogCapture.h"
#include "support/RecordingTracker.h"
#include "support/TestIsolation.h"
#include "ui/screens/IntroScreenUi.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AssetStage.h"

namespace tolvan {
namespace {

// The intro as the start scene gives it: every setting by its field name, and an animator
// whose open clip ends with OnStartTransitionFinished and whose outro (trigger
// "TransitionIn") ends with OnEndTransitionFinished.
const char* kIntro = R"({
  "name": "IntroScreen",
  "components": [
    {"$type": "Engine.Animator", "controller": {
      "name": "Intro",
      "parameters": [{"name": "TransitionIn", "type": "Trigger"}],
      "clips": [{"name": "Open", "length": 0.5, "events": [{"time": 0.5, "function": "OnStartTransitionFinished"}]},
                {"name": "Shown", "length": 1.0, "loop": true},
                {"name": "Close", "length": 0.5, "events": [{"time": 0.5, "function": "OnEndTransitionFinished"}]}],
      "layers": [{"name": "Base Layer", "defaultState": "Open",
        "states": [{"name": "Open", "clip": "Open"}, {"name": "Shown", "clip": "Shown"}, {"name": "Close", "clip": "Close"}],
        "anyStateTransitions": [{"to": "Close", "conditions": [{"parameter": "TransitionIn", "mode": "If"}]}],
        "transitions": [{"from": "Open", "to": "Shown", "hasExitTime": true, "exitTime": 1.0}]}]}},
    {"$type": "Tolvan.IntroScreenUi",
     "textDisplayTimeSeconds": 3.0,
     "textFadeTime": 0.1,
     "loadingBarProgressSlider": {"$path": "Bar"},
     "loadingBarMessageText": {"$path": "Bar/Text"},
     "helpMessageText": {"$path": "Hint/Text"},
     "nextTextTrigger": {"$path": "Next"},
     "textFadeCanvasGroup": {"$path": "Hint"},
     "locaKeyPrefix": "tip.",
     "hintMessageCount": 2,
     "stagingMarker": {"$path": "Staging"}}],
  "children": [
    {"name": "Bar", "components": [{"$type": "Engine.Slider"}],
     "children": [{"name": "Text", "components": [{"$type": "Engine.Text", "text": "from the art"}]}]},
    {"name": "Hint", "components": [{"$type": "Engine.CanvasGroup"}],
     "children": [{"name": "Text", "components": [{"$type": "Engine.Text", "text": "from the art"}]}]},
    {"name": "Next", "components": [{"$type": "Engine.EventTrigger"}]},
    {"name": "Staging", "active": false}]
})";

using tolvan::testing::RecordingTracker;

// Instantiates the intro screen from its JSON template and drives it with a manual clock and
// events posted on the game's bus, then reads the screen's texts, slider, animator state and
// recorded analytics. The fixture swaps in its own preferences, text table and tracker before the
// screen is created and puts the process-wide ones back afterwards. Bus posts take effect within
// the call, while hints, fades and transitions need frames, which Run supplies. The parameterised
// suite repeats the leaving sequence with and without a window manager.
class IntroScreenUiTest : public ::testing::Test {
protected:
    IntroScreenUiTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        // Registered before the template is instantiated, because the template refers to its
        // components only by their type names.
        RegisterClientTypes();
        // A new store for each test, so nothing saved by an earlier one can influence the screen.
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        // The two tips match the template's prefix "tip." and its hint count of 2, so the hint
        // keys run from 1 to 2 and not from 0.
        testing::UseEnglishTable({{"tip.1", "Water the crops"},
                                  {"tip.2", "Feed the hens"},
                                  {"intro_screen.message.checkingassets", "Checking"},
                                  {"intro_screen.message.downloadprogress", "Downloading"},
                                  {"intro_screen.message.downloadretrying", "Retrying"},
                                  {"intro_screen.message.connected", "Connected"}});
        tracker = std::make_shared<RecordingTracker>();
        // Each test gets its own tracker, so the count of recorded events starts at zero.
        Tracking::Reset();
        Tracking::Initialize(tracker);
        // Subscribed before the screen exists, so no destruction notice can be missed.
        introDestroyed = testing::TestIsolation::Subscribe(
            TolvanEvent::IntroScreenDestroyed, EventHandler(this, &IntroScreenUiTest::OnIntroScreenDestroyed));
        object = engine::Template(nlohmann::json::parse(kIntro)).Instantiate();
        intro = object->GetComponent<IntroScreenUi>();
    }
    ~IntroScreenUiTest() override {
        // The bus outlives the fixture.
        introDestroyed.Reset();
        // From here on the process-wide state replaced in the constructor is put back, so that
        // later tests in the same process do not read this fixture's texts, tracker or
        // preferences.
        Tracking::Reset();
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        engine::Preferences::UseStore(nullptr);
    }
    // Frames are 0.05 s long, so anything the screen does on a frame may come up to that much
    // late. The timing checks therefore allow a range.
    void Run(double seconds) { player.RunFor(seconds, 0.05); }
    void OnIntroScreenDestroyed(const EventPayload&) { ++destroyedPosts; }
    EventSubscription introDestroyed;
    std::string BarText() const { return intro->loadingBarMessageText->text(); }

    // Must stay declared before player: members are initialised in the order of their declaration,
    // and player is built from this clock.
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    std::shared_ptr<RecordingTracker> tracker;
    // The handle turns false once the object is destroyed, which is how the outro test sees the
    // end of the screen.
    engine::Handle<engine::GameObject> object;
    // A plain pointer into the object above, with no such protection. It must not be used after
    // the outro has destroyed the screen.
    IntroScreenUi* intro = nullptr;
    int destroyedPosts = 0;
};

TEST_F(IntroScreenUiTest, SettingsAreReadByTheirFieldNames) {
    ASSERT_NE(intro, nullptr);
    EXPECT_FLOAT_EQ(intro->textDisplayTimeSeconds, 3.0f);
    EXPECT_FLOAT_EQ(intro->textFadeTime, 0.1f);
    EXPECT_EQ(intro->locaKeyPrefix, "tip.");
    EXPECT_EQ(intro->hintMessageCount, 2);
    EXPECT_EQ(intro->loadingBarProgressSlider->gameObject()->name(), "Bar");
    // Both texts sit on objects named "Text", so only the parent's name shows that each path was
    // resolved to the right one.
    EXPECT_EQ(intro->loadingBarMessageText->gameObject()->transform()->parent()->gameObject()->name(), "Bar");
    EXPECT_EQ(intro->helpMessageText->gameObject()->transform()->parent()->gameObject()->name(), "Hint");
    EXPECT_EQ(intro->nextTextTrigger->name(), "Next");
    EXPECT_EQ(intro->textFadeCanvasGroup->gameObject()->name(), "Hint");
    EXPECT_EQ(intro->stagingMarker->name(), "Staging");
    // The art carries "from the art" in this text, so an empty string proves that waking the
    // screen cleared it.
    EXPECT_EQ(BarText(), "") << "both texts are cleared on wake";
}

TEST_F(IntroScreenUiTest, HintsRotateAfterTheDisplayTimeAndOnATap) {
    Run(0.3);
    // Either tip may come first, so from here on the test follows the start time and not the
    // wording.
    EXPECT_THAT(intro->helpMessageText->text(), ::testing::AnyOf("Water the crops", "Feed the hens"));
    const float first = intro->TextStartTime();
    // Brings the total to 2.8 s, still inside the 3 s display time, so the start time must not
    // have moved.
    Run(2.5);
    EXPECT_FLOAT_EQ(intro->TextStartTime(), first);
    // At 3.8 s the change is due. It must fall between 3.0 and 3.2 s after the first start, which
    // leaves room for the 0.1 s fade and the frame length.
    Run(1.0);
    EXPECT_GT(intro->TextStartTime(), first + 3.0f) << "the next hint after the display time";
    EXPECT_LT(intro->TextStartTime(), first + 3.2f);

    // The second hint has now been up for less than 2 s, so it would not change by itself yet. A
    // new start time after the click can only come from the click.
    Run(1.0);
    // The trigger has no button: the tap arrives as a pointer click.
    engine::PointerEventData click;
    intro->nextTextTrigger->GetComponent<engine::EventTrigger>()->OnPointerClick(click);
    EXPECT_FLOAT_EQ(intro->TextStartTime(), engine::Time::time());
    // Long enough for the 0.1 s fades to finish, so the new hint must be fully opaque again.
    Run(0.3);
    EXPECT_FLOAT_EQ(intro->textFadeCanvasGroup->alpha(), 1.0f);
}

TEST_F(IntroScreenUiTest, BarFollowsTheFirstDownloadAndReportsItsDuration) {
    intro->RegisterProgressItems(LoginScript::ProgressLabels());
    Run(0.1);
    EventBus& bus = Game::EventBus();
    bus.Post(TolvanEvent::AssetManagerRequiredStageSet, AssetStage::Tutorial);
    EXPECT_EQ(BarText(), "Checking 1%");

    // The expected figures fit a download share of 80 points on top of the 1% shown while
    // checking: 3 of 4 files give 1 + 60 = 61, and 4 of 4 give 1 + 80 = 81. The last step has a
    // total of zero, which must leave the percentage standing and not divide by it.
    struct Step {
        int loaded;
        int total;
        int failing;
        const char* text;
    };
    // A bundle that keeps failing is told to the player until it loads.
    for (const Step& step : {Step{3, 4, 0, "Downloading 61%"}, Step{3, 4, 1, "Retrying 61%"},
                             Step{4, 4, 0, "Downloading 81%"}, Step{0, 0, 0, "Downloading 81%"}}) {
        bus.Post(TolvanEvent::AssetDownloaderDownloadProgress,
                 AssetBundleDownloadProgressData{step.loaded, step.total, step.failing});
        EXPECT_EQ(BarText(), step.text) << step.loaded << "/" << step.total;
        // The counters take over whatever the event carries, so they drop back to zero on the last
        // step even though the bar does not.
        EXPECT_EQ(intro->CurrentFileNumber(), step.loaded);
        EXPECT_EQ(intro->TotalFileCount(), step.total);
    }
    EXPECT_NEAR(intro->loadingBarProgressSlider->value(), 0.81f, 1e-5);

    // No time has passed since the stage was set, so this alone makes the measured download 2.5 s
    // long. The fraction is there to show that the report cuts it off.
    Run(2.5);
    testing::LogCapture log;
    bus.Post(TolvanEvent::AssetManagerStageLoaded, AssetStage::Tutorial);
    EXPECT_TRUE(log.AnyContains("Downloaded all required assetbundles for stage: Tutorial"));
    EXPECT_EQ(BarText(), "Connected 81%") << "\"Connected\" is set to zero, not one";
    ASSERT_EQ(tracker->events.size(), 1u);
    const AnalyticsEvent& report = tracker->events[0];
    EXPECT_EQ(report.name, "loading");
    // std::get throws when the variant holds another type, so these lines check the type of each
    // value as well as its content.
    EXPECT_EQ(std::get<std::string>(*report.Find("stepName")), "assetBundleDownloadDuration");
    EXPECT_EQ(std::get<int32_t>(*report.Find("loadingTime")), 2) << "whole seconds, the fraction dropped";
    // One step above reported a failing bundle, but the later ones reported none, and the report
    // shows zero.
    EXPECT_EQ(std::get<int32_t>(*report.Find("failureCount")), 0);

    // The download handlers are gone; the stage set still shows the check.
    bus.Post(TolvanEvent::AssetDownloaderDownloadProgress, AssetBundleDownloadProgressData{1, 4});
    bus.Post(TolvanEvent::AssetManagerStageLoaded, AssetStage::All);
    EXPECT_EQ(BarText(), "Connected 81%");
    EXPECT_EQ(tracker->events.size(), 1u);
    bus.Post(TolvanEvent::AssetManagerRequiredStageSet, AssetStage::All);
    EXPECT_EQ(BarText(), "Checking 81%");
}

struct LeaveCase {
    const char* label;
    bool withWindowManager;
};

// GoogleTest finds this overload by the namespace of its argument and uses it to print the
// parameter. Without it a failure would show the struct's raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.label; }

class IntroScreenLeaveTest : public IntroScreenUiTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(IntroScreenLeaveTest, FirstOfCharacterCreationAndSceneSyncStartsTheOutroOneFrameLater) {
    // With a window manager the one-frame delay goes through its list of delayed actions. Without
    // one the screen has to manage the same delay on its own, and the remaining checks are the
    // same for both.
    if (GetParam().withWindowManager) {
        engine::GameObject* ui = engine::GameObject::Create("UiManager");
        ui->AddComponent<UiManager>();
        ASSERT_TRUE(Game::UI());
    }
    int starts = 0;
    intro->SetStartingTransitionAction([&] { ++starts; });
    // The opening clip lasts 0.5 s and raises its event at the very end, so 0.7 s is past it.
    Run(0.7);
    EXPECT_EQ(starts, 1) << "the opening animation has ended";
    // Raises the same animation event a second time by hand; the starting action must have been
    // dropped after its first run.
    engine::Animator::FireAnimationEvent(object.Get(), "OnStartTransitionFinished");
    EXPECT_EQ(starts, 1) << "the starting action runs once";

    auto* animator = object->GetComponent<engine::Animator>();
    Game::EventBus().Post(TolvanEvent::CharacterCreationOpened);
    EXPECT_FALSE(animator->IsTriggerSet("TransitionIn")) << "not in the same frame";
    if (GetParam().withWindowManager) {
        EXPECT_EQ(Game::UI()->PendingFrameDelayedActions(), 1u);
    }
    // Two frames give the delayed action and then the animator their turn. The second lasts only
    // 0.01 s, far less than the 0.5 s closing clip, so the state is still "Close" when it is read.
    player.Frame();
    player.RunFrames(1, 0.01);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Close") << GetParam().label;

    // Arrives while the outro is already playing. The second reason to leave must not start
    // another outro or cause a second destruction notice.
    Game::EventBus().Post(TolvanEvent::SceneSynced);
    Run(0.7);
    EXPECT_FALSE(object) << "destroyed after the outro";
    EXPECT_EQ(destroyedPosts, 1);
    if (GetParam().withWindowManager) {
        // The later SceneSynced must not leave an action waiting for a screen that is gone.
        EXPECT_EQ(Game::UI()->PendingFrameDelayedActions(), 0u);
    }
    // The screen has been destroyed by now, so these posts must not reach a handler of it. The
    // unchanged count shows that nothing ran again.
    Game::EventBus().Post(TolvanEvent::SceneSynced);
    Game::EventBus().Post(TolvanEvent::AssetManagerRequiredStageSet, AssetStage::All);
    Run(0.2);
    EXPECT_EQ(destroyedPosts, 1);
}

INSTANTIATE_TEST_SUITE_P(Hosts, IntroScreenLeaveTest,
                         ::testing::Values(LeaveCase{"window manager", true}, LeaveCase{"no window manager", false}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // labels with their spaces cannot be used here.
                             return info.param.withWindowManager ? std::string("WindowManager")
                                                                 : std::string("NoWindowManager");
                         });

}  // namespace
}  // namespace tolvan
