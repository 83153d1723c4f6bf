// The loading screen made from the shipped template: its transitions driven by its own
// animation, the pending action of an interrupted transition, the weighted bar, the
// rotating hints, a missing template, and scene travel through the seam.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "client/ClientTypes.h"
#include "client/Kickstart.h"
#include "core/events/AssetBundleDownloadProgressData.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "core/TravelServices.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSource.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/LocaTables.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/screens/LoadingScreenUi.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SceneDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;

// Climbs from this source file through ui and tests to the project root. It depends on __FILE__
// still leading to the source tree at run time, so a relative path works only from a matching
// working directory.
std::filesystem::path ShippedContent() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

// Runs the screen on a manual clock against process-wide state: component types, preferences,
// texts, content root, front end and travel services. The constructor puts these in place and the
// destructor takes them back, so a test that adds another global must undo it too.
class LoadingScreenUiTest : public ::testing::Test {
protected:
    // Without the template the front end gets an empty VisualDB, which is how the case of a
    // missing loading screen is set up.
    explicit LoadingScreenUiTest(bool withTemplate = true)
        : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        // Comes before the content is loaded, because templates name their component types by
        // string.
        RegisterClientTypes();
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        // The bar tests compare whole strings such as "Downloading 45%", so the texts are fixed
        // here instead of coming from the shipped tables.
        testing::UseEnglishTable({{"intro_screen.message.downloadprogress", "Downloading"},
                                  {"intro_screen.message.downloadretrying", "Retrying"},
                                  {"loadingscreen.progressbar.text", "Loading"},
                                  {"loadingscreen.hint.1", "Hint one"},
                                  {"loadingscreen.hint.2", "Hint two"},
                                  {"loadingscreen.hint.3", "Hint three"},
                                  {"loadingscreen.hint.4", "Hint four"}});
        // Must be set before LoadFromContent, which reads the visual configuration from this root.
        engine::Resources::SetContentRoot(ShippedContent());
        visualDB = withTemplate ? VisualDB::LoadFromContent() : std::make_shared<VisualDB>();
        FrontEnd::Create(visualDB);
        // Empties the hooks an earlier test may have connected; a test that wants travel to use
        // the screen connects it itself.
        TravelServices::Instance() = TravelServices{};
    }
    ~LoadingScreenUiTest() override {
        TravelServices::Instance() = TravelServices{};
        engine::Resources::SetContentRoot({});
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        engine::Preferences::UseStore(nullptr);
        tolvan::testing::TestIsolation::ResetProcessState();
    }

    // Time moves in steps of 0.05 s, so things happen on step boundaries and the checks leave some
    // room around a clip's end.
    void Run(double seconds) { player.RunFor(seconds, 0.05); }
    // Holds the counter by reference. The screen may keep the action until a transition ends, so
    // the counter has to live as long as that.
    static std::function<void()> Count(int& counter) {
        return [&counter] { ++counter; };
    }
    // Dereferences without a check and does not create the screen, so call it once the screen
    // exists.
    static LoadingScreenUi& Screen() { return *LoadingScreenUi::ExistingInstance(); }
    static std::string BarText() { return Screen().progressText->text(); }

    // Declared before player, which is built from it; members are initialised in the order of
    // declaration.
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    std::shared_ptr<VisualDB> visualDB;
};

TEST_F(LoadingScreenUiTest, ShippedTemplateShowsAndFadesOutThroughItsOwnAnimation) {
    ASSERT_FALSE(visualDB->LoadingScreen.empty());
    EXPECT_FALSE(LoadingScreenUi::IsBlocking()) << "nothing exists before the first use";
    EXPECT_FALSE(LoadingScreenUi::IsTransitioning());
    // No Show has been called yet, but the questions above were enough for the instance to exist.
    ASSERT_NE(LoadingScreenUi::ExistingInstance(), nullptr);
    EXPECT_FALSE(Screen().gameObject()->activeSelf()) << "made hidden; it covers nothing until shown";
    EXPECT_FALSE(LoadingScreenUi::IsBlocking());
    EXPECT_GE(Screen().GetComponent<engine::Canvas>()->sortingOrder, 100) << "covers the scene's own canvases";

    int shown = 0;
    int hidden = 0;
    // The second round shows that a finished hide leaves the animation ready to play the whole
    // cycle again.
    for (int round = 1; round <= 2; ++round) {
        LoadingScreenUi::Show(Count(shown), false);
        EXPECT_TRUE(LoadingScreenUi::IsBlocking());
        EXPECT_TRUE(LoadingScreenUi::IsTransitioning());
        // The show clip ends somewhere between 0.3 and 0.7 s: at the first mark the action is
        // still waiting, at the second it has run.
        Run(0.3);
        EXPECT_EQ(shown, round - 1) << "the show clip is still playing";
        Run(0.4);
        EXPECT_EQ(shown, round);
        EXPECT_FALSE(LoadingScreenUi::IsTransitioning());
        Run(2.0);
        EXPECT_EQ(shown, round) << "the idle state calls nothing";

        LoadingScreenUi::Hide(Count(hidden));
        EXPECT_FALSE(LoadingScreenUi::IsBlocking()) << "a new travel may be asked for while it fades out";
        EXPECT_TRUE(LoadingScreenUi::IsTransitioning());
        EXPECT_TRUE(Screen().gameObject()->activeSelf());
        // The action runs at the end of the fade-out, and by then the object is inactive, so the
        // hidden screen covers nothing.
        Run(0.7);
        EXPECT_EQ(hidden, round);
        EXPECT_FALSE(LoadingScreenUi::IsTransitioning());
        EXPECT_FALSE(Screen().gameObject()->activeSelf());
    }
}

TEST_F(LoadingScreenUiTest, EveryShowScattersTheSameParallaxLayerFromSeedFive) {
    // Instance() makes the screen if needed, unlike ExistingInstance(), so Screen() can be used
    // from here on.
    ASSERT_NE(LoadingScreenUi::Instance(), nullptr);
    TravelScreenParallaxScript* layer = Screen().parallax.Get();
    ASSERT_NE(layer, nullptr) << "the shipped screen carries its picture layer";
    EXPECT_EQ(layer->RandomSeed, 5);
    LoadingScreenUi::Show({}, false);
    const std::string first = layer->Describe();
    EXPECT_FALSE(layer->Objects().empty());
    Run(3.0);
    LoadingScreenUi::Hide({});
    Run(0.7);
    // Puts the shared generator in another state. If the layer drew from it without seeding, the
    // second layout would differ from the first.
    engine::Random::InitState(99);
    LoadingScreenUi::Show({}, false);
    EXPECT_EQ(layer->Describe(), first);
}

TEST_F(LoadingScreenUiTest, AShowOrHideCutsTheRunningTransitionShortAndRunsItsActionFirst) {
    std::vector<std::string> order;
    // Takes the text by value, so every action keeps its own; the list is shared by reference and
    // records the order across actions.
    auto note = [&order](std::string what) { return [&order, what] { order.push_back(what); }; };

    // Show while the show before it still plays.
    LoadingScreenUi::Show(note("first show"), false);
    Run(0.1);
    // Finishes the first show on the spot: its action runs inside this call, while the new one
    // waits for its own transition. An interrupted caller is thus still told and does not wait
    // forever.
    LoadingScreenUi::Show(note("second show"), false);
    EXPECT_THAT(order, ElementsAre("first show"));
    Run(0.7);
    EXPECT_THAT(order, ElementsAre("first show", "second show"));

    // Hide right after a show: the show's action runs at once, then the fade-out plays.
    order.clear();
    LoadingScreenUi::Hide({});
    Run(0.7);
    LoadingScreenUi::Show(note("show"), false);
    // No time passes between the two calls, so the show's action can only come from Hide cutting
    // the transition short.
    LoadingScreenUi::Hide(note("hide"));
    EXPECT_THAT(order, ElementsAre("show"));
    EXPECT_FALSE(LoadingScreenUi::IsBlocking());
    Run(0.7);
    EXPECT_THAT(order, ElementsAre("show", "hide"));
    EXPECT_FALSE(Screen().gameObject()->activeSelf());

    // Show while fading out: the screen goes and comes back with a fresh show.
    order.clear();
    LoadingScreenUi::Show({}, false);
    Run(0.7);
    LoadingScreenUi::Hide(note("hide"));
    Run(0.1);
    // Interrupts the fade-out. The hide's action runs at once and the screen blocks again; after
    // the full run it must still be active, otherwise the old fade-out would have switched it off.
    LoadingScreenUi::Show(note("show"), false);
    EXPECT_THAT(order, ElementsAre("hide"));
    EXPECT_TRUE(LoadingScreenUi::IsBlocking());
    Run(0.7);
    EXPECT_THAT(order, ElementsAre("hide", "show"));
    EXPECT_TRUE(Screen().gameObject()->activeSelf()) << "the stale fade-out trigger did not end the new show";

    // Show on a screen that is up and still: no transition is left to play, so it ends at once.
    order.clear();
    Run(1.0);
    // With the screen fully shown there is no clip whose end could report back. Waiting for one
    // would leave the action pending, so it runs within the call.
    LoadingScreenUi::Show(note("again"), false);
    EXPECT_THAT(order, ElementsAre("again"));
    EXPECT_FALSE(LoadingScreenUi::IsTransitioning());

    // Hide on a hidden screen: nothing to fade out.
    LoadingScreenUi::Hide({});
    Run(0.7);
    order.clear();
    // The same rule for the other direction: a hidden screen has no fade-out to wait for, so the
    // action runs straight away.
    LoadingScreenUi::Hide(note("hide hidden"));
    EXPECT_THAT(order, ElementsAre("hide hidden"));
    EXPECT_FALSE(LoadingScreenUi::IsTransitioning());
}

TEST_F(LoadingScreenUiTest, AllThreeAnimationCallbacksEndTheTransition) {
    // The clips call these methods by name, so renaming one in the code would break the animation
    // without a compile error.
    for (const char* callback : {"OnStartTransitionFinished", "OnTransitionFinished", "OnEndTransitionFinished"}) {
        int shown = 0;
        LoadingScreenUi::Show(Count(shown), false);
        // Fired right after Show with no time run, so the transition is ended by the callback and
        // not by the clip.
        ASSERT_TRUE(engine::Animator::FireAnimationEvent(Screen().gameObject(), callback)) << callback;
        EXPECT_EQ(shown, 1) << callback;
        EXPECT_FALSE(LoadingScreenUi::IsTransitioning()) << callback;
        // A late or repeated event finds no action left and must not run the old one again.
        engine::Animator::FireAnimationEvent(Screen().gameObject(), callback);
        EXPECT_EQ(shown, 1) << callback << ": the action runs once";
        // Brings the screen back to hidden, so that the next callback starts from a fresh show.
        LoadingScreenUi::Hide({});
        Run(0.7);
    }
}

struct BarCase {
    const char* label;
    // Whether assets are still to be downloaded when the screen is shown; this decides if the
    // download takes part in the bar at all.
    bool stageMissing;
    // Passed on to Show. When true the download fills the whole bar and scene progress is ignored.
    bool onlyForAssets;
    std::vector<float> downloadFractions;  // loaded of 10 bundles, posted in order
    std::vector<float> sceneProgress;
    const char* textAfterShow;
    const char* textAtEnd;
    float barAtEnd;
};

// gtest finds this by argument-dependent lookup and prints the label for a failing row instead of
// the raw bytes of the struct.
void PrintTo(const BarCase& c, std::ostream* out) { *out << c.label; }

class LoadingScreenBarTest : public LoadingScreenUiTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(LoadingScreenBarTest, WeightsDownloadAndSceneLoading) {
    const BarCase& c = GetParam();
    if (c.stageMissing) {
        // Switched off before the stage is required, so that the stage stays outstanding and the
        // screen has a download to show.
        AssetManager::Instance().LoadStagesImmediately = false;
        AssetManager::Instance().SetRequiredStage(AssetStage::All);
    }
    LoadingScreenUi::Show({}, c.onlyForAssets);
    EXPECT_EQ(BarText(), c.textAfterShow) << c.label;
    for (float loaded : c.downloadFractions) {
        // The cast cuts off decimals, so the fractions have to be tenths: 0.3 becomes 3 of 10
        // bundles.
        Game::EventBus().Post(TolvanEvent::AssetDownloaderDownloadProgress,
                              AssetBundleDownloadProgressData{static_cast<int32_t>(loaded * 10), 10});
    }
    for (float progress : c.sceneProgress) Game::EventBus().Post(TolvanEvent::SceneLoadingProgress, progress);
    EXPECT_EQ(BarText(), c.textAtEnd) << c.label;
    // Compared with a tolerance, because the weighted sum is computed in floating point.
    EXPECT_NEAR(Screen().progressBar->value(), c.barAtEnd, 1e-5) << c.label;

    // Once hidden it follows nothing any more.
    LoadingScreenUi::Hide({});
    // Sent right after Hide, while the fade-out is still playing: the bar must not jump back to
    // 10% in front of the player.
    Game::EventBus().Post(TolvanEvent::SceneLoadingProgress, 0.1f);
    Game::EventBus().Post(TolvanEvent::AssetDownloaderDownloadProgress, AssetBundleDownloadProgressData{1, 10});
    EXPECT_EQ(BarText(), c.textAtEnd) << c.label;
}

// With a stage missing, the download weighs 0.9 and the scene 0.1: a full download with the scene
// at 0.9 gives 0.9 + 0.09 = 0.99, and half a download gives 0.45. For assets alone 0.3 stays 0.3.
// With no stage missing, the download event is ignored and the scene fills the bar.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingScreenBarTest,
    ::testing::Values(
        BarCase{"download 90 and scene 10", true, false, {0.5f, 1.0f}, {0.9f}, "Downloading 0%", "Loading 99%", 0.99f},
        BarCase{"download only", true, true, {0.3f}, {0.5f}, "Downloading 0%", "Downloading 30%", 0.3f},
        BarCase{"scene only", false, false, {0.5f}, {0.25f, 0.5f}, "Loading 0%", "Loading 50%", 0.5f},
        BarCase{"download 90 of 100 halfway", true, false, {0.5f}, {}, "Downloading 0%", "Downloading 45%", 0.45f}),
    [](const ::testing::TestParamInfo<BarCase>& info) {
        // Test names may not contain spaces, so "scene only" becomes "scene_only". The labels must
        // still differ after this replacement.
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(LoadingScreenUiTest, DownloadCountsWithoutBundlesOrBeyondTheTotalStayWithinTheBar) {
    AssetManager::Instance().LoadStagesImmediately = false;
    AssetManager::Instance().SetRequiredStage(AssetStage::All);
    LoadingScreenUi::Show({}, true);
    // Zero of zero bundles counts as finished instead of dividing by zero.
    Game::EventBus().Post(TolvanEvent::AssetDownloaderDownloadProgress, AssetBundleDownloadProgressData{0, 0});
    EXPECT_EQ(BarText(), "Downloading 100%");
    // 12 of 10 would be 120%; the bar stops at 100%.
    Game::EventBus().Post(TolvanEvent::AssetDownloaderDownloadProgress, AssetBundleDownloadProgressData{12, 10});
    EXPECT_EQ(BarText(), "Downloading 100%");
    testing::LogCapture log;
    // The bus accepts any payload, so a plain number reaches the handler. It has to report this
    // and carry on.
    Game::EventBus().Post(TolvanEvent::AssetDownloaderDownloadProgress, 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "LoadingScreenUi: download progress without its bundle counts"));
}

TEST_F(LoadingScreenUiTest, ABundleThatKeepsFailingIsToldUntilItLoads) {
    AssetManager::Instance().LoadStagesImmediately = false;
    AssetManager::Instance().SetRequiredStage(AssetStage::All);
    LoadingScreenUi::Show({}, true);
    // The third value marks a failing bundle. It changes the wording but not the share, still 1 of
    // 10; a zero in the next event brings the normal text back.
    Game::EventBus().Post(TolvanEvent::AssetDownloaderDownloadProgress, AssetBundleDownloadProgressData{1, 10, 1});
    EXPECT_EQ(BarText(), "Retrying 10%");
    Game::EventBus().Post(TolvanEvent::AssetDownloaderDownloadProgress, AssetBundleDownloadProgressData{2, 10, 0});
    EXPECT_EQ(BarText(), "Downloading 20%");
}

TEST_F(LoadingScreenUiTest, HintsRotateAfterTheDisplayTimeAndOnATap) {
    // Makes the choice of hints repeatable. The checks still accept any hint, so they do not
    // depend on which one the seed picks.
    engine::Random::InitState(11);
    LoadingScreenUi::Show({}, false);
    LoadingScreenUi& screen = Screen();
    EXPECT_EQ(screen.hintText->text(), "") << "cleared when the screen wakes";
    Run(0.5);
    EXPECT_THAT(screen.hintText->text(), ::testing::StartsWith("Hint "));
    EXPECT_FLOAT_EQ(screen.textFadeCanvasGroup->alpha(), 1.0f);
    // The moment the current hint began. A later value is the sign of a new hint, which works even
    // if the same text were drawn twice.
    const float first = screen.TextStartTime();

    // Half a second has already run, so this stops 0.5 s short of a full display time after Show,
    // and the first hint cannot be due yet.
    Run(screen.textDisplayTimeSeconds - 1.0);
    EXPECT_FLOAT_EQ(screen.TextStartTime(), first) << "still within the display time";
    Run(1.5);
    const float second = screen.TextStartTime();
    EXPECT_GT(second, first + screen.textDisplayTimeSeconds);
    // The 0.2 s of room covers the time steps between the hint falling due and the next one
    // starting.
    EXPECT_LT(second, first + screen.textDisplayTimeSeconds + 0.2f);

    // Lets the fade of the last change finish while the hint is still within its display time, so
    // the change below comes from the tap.
    Run(1.0);
    auto* button = screen.nextTextTrigger->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    EXPECT_FLOAT_EQ(screen.TextStartTime(), engine::Time::time()) << "a tap shows the next hint at once";
    // 0.1 s after the tap the fade is under way; after 0.6 s in total the next hint is fully
    // visible.
    Run(0.1);
    EXPECT_LT(screen.textFadeCanvasGroup->alpha(), 1.0f) << "fading between the hints";
    Run(0.5);
    EXPECT_FLOAT_EQ(screen.textFadeCanvasGroup->alpha(), 1.0f);
    EXPECT_THAT(screen.hintText->text(), ::testing::StartsWith("Hint "));
}

class LoadingScreenWithoutTemplateTest : public LoadingScreenUiTest {
protected:
    LoadingScreenWithoutTemplateTest() : LoadingScreenUiTest(false) {}
};

TEST_F(LoadingScreenWithoutTemplateTest, TravelGoesOnWithoutAScreen) {
    testing::LogCapture log;
    int shown = 0;
    int hidden = 0;
    EXPECT_FALSE(LoadingScreenUi::IsTransitioning());
    // With no screen there is no transition to wait for, so both actions have to run within the
    // calls; otherwise a travel waiting on them would hang. No time is run in this test.
    LoadingScreenUi::Show(Count(shown), false);
    LoadingScreenUi::Hide(Count(hidden));
    EXPECT_FALSE(LoadingScreenUi::IsBlocking());
    EXPECT_FALSE(LoadingScreenUi::IsTransitioning());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(LoadingScreenUi::ExistingInstance(), nullptr);
    int errors = 0;
    // Counts the matching lines instead of asking whether there is one, since the calls above
    // would each have had a chance to log it again.
    for (const std::string& line : log.Messages(engine::LogType::Error))
        if (line.find("LoadingScreenUi: the visual configuration has no loading-screen template") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1) << "logged once, not on every question";
}

TEST_F(LoadingScreenWithoutTemplateTest, ATemplateWithoutTheScreenComponentIsAnErrorAndNoScreen) {
    // The front end holds this same VisualDB and the screen is not made until it is first used, so
    // a template set here still takes effect. It is not empty, which leads to a different error
    // from the one above.
    visualDB->LoadingScreen = engine::Template(nlohmann::json::parse(R"({"name": "NotAScreen"})"));
    testing::LogCapture log;
    int shown = 0;
    LoadingScreenUi::Show(Count(shown), false);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the loading-screen template has no Tolvan.LoadingScreenUi"));
    EXPECT_EQ(LoadingScreenUi::ExistingInstance(), nullptr);
}

// Scene travel with the screen connected: the second load shows it, waits for its show
// transition, and hides it once the scene is synced.
class LoadingScreenTravelTest : public LoadingScreenUiTest {
protected:
    LoadingScreenTravelTest() {
        // A travel goes from the record's id to its SceneLevelName and from there to the
        // registered scene, so the names in both registries must match.
        auto farm = std::make_shared<SceneDesc>();
        farm->id = 60001;
        farm->SceneLevelName = "Farm";
        FrontEnd::Instance()->DesignDB().Register(farm);
        auto house = std::make_shared<SceneDesc>();
        house->id = 60008;
        house->SceneLevelName = "House";
        FrontEnd::Instance()->DesignDB().Register(house);
        engine::SceneRegistry::Instance().Register("Farm", nlohmann::json::parse(R"({"roots": [{"name": "Barn"}]})"));
        engine::SceneRegistry::Instance().Register("House", nlohmann::json::parse(R"({"roots": [{"name": "Bed"}]})"));
        for (TolvanEvent e : {TolvanEvent::LoadingScreenCreated, TolvanEvent::OnSceneChange,
                              TolvanEvent::LoadingScreenFadeOutStart, TolvanEvent::LoadingScreenDestroyed}) {
            // The handler captures the fixture and adds to events in order of arrival, which is
            // what the travel test compares.
            subscriptions.push_back(testing::TestIsolation::Subscribe(
                e, EventHandler([this, e](const EventPayload&) { events.push_back(e); })));
        }
        // Has to follow the base constructor, which empties TravelServices and would otherwise
        // wipe the connection.
        LoadingScreenUi::ConnectToTravel();
    }
    std::vector<TolvanEvent> events;
    std::vector<EventSubscription> subscriptions;
};

TEST_F(LoadingScreenTravelTest, TravelShowsTheScreenWaitsForItsTransitionAndHidesItAfterTheSync) {
    Game::TravelToScene(60001);
    // The first load leaves the screen out. This flag turning true marks the point from which a
    // scene change shows it, so the second travel must wait for it.
    ASSERT_TRUE(player.RunUntil([] { return Game::ShowLoadingScreenTransitionOnMapChange(); }, 100, 0.05));
    EXPECT_FALSE(LoadingScreenUi::IsBlocking()) << "the first load runs behind the intro screen";
    events.clear();

    Game::TravelToScene(60008);
    EXPECT_TRUE(LoadingScreenUi::IsBlocking());
    // Shorter than the show clip, so the screen is up but its transition is still running.
    Run(0.3);
    EXPECT_TRUE(events.empty()) << "the load waits for the show transition";
    ASSERT_TRUE(player.RunUntil([] { return Game::IsSceneLoaded().IsTrue(); }, 100, 0.05));
    EXPECT_THAT(events, ElementsAre(TolvanEvent::LoadingScreenCreated, TolvanEvent::OnSceneChange));
    Run(0.5);
    EXPECT_TRUE(LoadingScreenUi::IsBlocking()) << "up until the server's scene is complete";

    // The test plays the server's part. A loaded scene alone does not hide the screen; this flag
    // does.
    Game::IsSceneSyncCompleted().Set();
    Run(0.1);
    EXPECT_FALSE(LoadingScreenUi::IsBlocking());
    EXPECT_EQ(BarText(), "Loading 100%");
    EXPECT_THAT(events, ElementsAre(TolvanEvent::LoadingScreenCreated, TolvanEvent::OnSceneChange,
                                    TolvanEvent::LoadingScreenFadeOutStart));
    Run(0.7);
    EXPECT_THAT(events, ElementsAre(TolvanEvent::LoadingScreenCreated, TolvanEvent::OnSceneChange,
                                    TolvanEvent::LoadingScreenFadeOutStart, TolvanEvent::LoadingScreenDestroyed));
    EXPECT_FALSE(Screen().gameObject()->activeSelf());
    // The screen's object lives outside the travelled scenes, so it survived the change from Farm
    // to House and can be used again.
    EXPECT_EQ(Screen().gameObject()->scene().name(), "DontDestroyOnLoad");
}

// Uses no fixture, because the start-up component itself has to make the front end and the
// connection. The test therefore sets up and restores the global state by hand.
TEST(LoadingScreenStartUpTest, TheStartUpComponentConnectsTheScreenToTravel) {
    engine::Player player(std::make_shared<engine::ManualClock>());
    RegisterClientTypes();
    engine::Resources::SetContentRoot(ShippedContent());
    // Emptied first, so the functions found below can only have come from the start-up.
    TravelServices::Instance() = TravelServices{};
    engine::GameObject* object = engine::GameObject::Create("Kickstart");
    // Kept inactive while its field is filled: on an active object the component would wake inside
    // AddComponent, before VisualDB is set. Activating it afterwards runs the start-up with the
    // configuration in place.
    object->SetActive(false);
    object->AddComponent<Kickstart>()->VisualDB = VisualDB::LoadFromContent();
    object->SetActive(true);

    TravelServices& services = TravelServices::Instance();
    // Checked with ASSERT, since calling an empty std::function below would throw.
    ASSERT_TRUE(services.IsLoadingScreenBlocking && services.IsLoadingScreenTransitioning &&
                services.ShowLoadingScreen && services.HideLoadingScreen);
    EXPECT_FALSE(services.IsLoadingScreenBlocking());
    services.ShowLoadingScreen({});
    EXPECT_TRUE(services.IsLoadingScreenBlocking());
    EXPECT_TRUE(services.IsLoadingScreenTransitioning());
    services.HideLoadingScreen({});
    EXPECT_FALSE(services.IsLoadingScreenBlocking());
    TravelServices::Instance() = TravelServices{};
    engine::Resources::SetContentRoot({});
    engine::Debug::Logger().SetLogHandler(nullptr);
    // The start-up made the front end and a kept screen: the cases after this one start clean.
    if (LoadingScreenUi* screen = LoadingScreenUi::ExistingInstance())
        engine::Object::DestroyImmediate(screen->gameObject());
    // The screen was destroyed separately just before, as it is kept on its own and does not go
    // away with this object. The process state is reset last, once both are gone.
    engine::Object::DestroyImmediate(object);
    tolvan::testing::TestIsolation::ResetProcessState();
}

}  // namespace
}  // namespace tolvan
