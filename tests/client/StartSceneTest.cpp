// The start scene as shipped in the content folder: its login part builds without errors,
// every reference is wired, the intro's animations call it back at the end of each
// transition, and broken data falls back to the screens built in code.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "client/LoginScene.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/events/TolvanEvent.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestIsolation.h"
#include "ui/kernel/LoadingIndicatorUi.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SceneDesc.h"

namespace tolvan {
namespace {

using engine::LogType;

// Stripping the file name, "client" and "tests" from this source file's path leaves the source
// root, to which "content" is added. The tests therefore read the folder in the source tree, which
// must still be at its compile-time place when they run.
const std::filesystem::path ShippedContent =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";

// Gives each case a hand-driven clock, the shipped content root and an active scene "Boot" that
// receives what LoginScene::Build creates. Game time moves only through Step, so a test decides
// exactly how far an animation or a load has come before it looks.
class StartSceneTest : public ::testing::Test {
protected:
    StartSceneTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        engine::Resources::SetContentRoot(ShippedContent);
        engine::SceneManager::CreateScene("Boot");
    }
    // Objects go first, while the scene sources, content root and process-wide state are still in
    // place. DestroyAll reaches only the active scene, so objects kept in the persistent scene are
    // not removed by that step.
    ~StartSceneTest() override {
        DestroyAll();
        engine::SceneManager::ClearSceneSources();
        engine::Resources::SetContentRoot({});
        tolvan::testing::TestIsolation::ResetProcessState();
    }
    // DestroyImmediate takes effect without waiting for a frame, so a count taken right afterwards
    // starts from zero.
    static void DestroyAll() {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            engine::Object::DestroyImmediate(root);
    }
    // Frames of `dt` game seconds until `seconds` have passed.
    void Step(double seconds, double dt = 0.05) {
        // The small tolerance absorbs rounding in the summed steps: 0.3 seconds at 0.05 gives six
        // frames and not a seventh. A length that is no multiple of `dt` is rounded up, so 0.12
        // runs three frames and moves the clock by 0.15.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            // The clock has to move before the frame runs, or the frame would see no time pass.
            clock->Advance(dt);
            player.Frame();
        }
    }
    // Looks at the active scene's top level only. Neither a child nor an object moved to the
    // persistent scene is counted, so zero does not mean that no such object exists.
    static int RootsNamed(const std::string& name) {
        int count = 0;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name() == name) ++count;
        return count;
    }
    // Takes a slash-separated path such as "Button/Text" and gives null when nothing matches, so a
    // comparison fails with a message instead of reading through a null transform. The root itself
    // must not be null.
    static engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    // Must stay declared before `player`: members are initialised in declaration order, and the
    // player is constructed from this clock.
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
};

TEST_F(StartSceneTest, ShippedLoginPartBuildsCleanAndWired) {
    // Capturing has to begin before the build, because the errors looked for are those logged
    // while the data is read and wired.
    testing::LogCapture log;
    LoginScene scene = LoginScene::Build();
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();
    // An ASSERT, since everything below dereferences the screens and a missing one must end the
    // test here.
    ASSERT_TRUE(scene.IsComplete());
    // The start-up object is not part of it: it already runs.
    EXPECT_EQ(RootsNamed("Kickstart"), 0);
    EXPECT_FALSE(FrontEnd::IsInstantiated());

    IntroScreenUi& intro = *scene.IntroScreen;
    engine::GameObject* introObject = intro.gameObject();
    EXPECT_FALSE(introObject->activeSelf()) << "the login flow enables it";
    ASSERT_TRUE(intro.loadingBarMessageText);
    // Comparing the owning object with the child found by path shows that the reference leads to
    // the right node; a non-null check alone would also accept a reference wired to the wrong one.
    EXPECT_EQ(intro.loadingBarMessageText->gameObject(), Child(introObject, "LoadingBar"));
    ASSERT_TRUE(intro.helpMessageText);
    EXPECT_EQ(intro.helpMessageText->gameObject(), Child(introObject, "Hint"));
    ASSERT_TRUE(intro.loadingBarProgressSlider);
    EXPECT_EQ(intro.loadingBarProgressSlider->gameObject(), Child(introObject, "ProgressBar"));
    EXPECT_EQ(intro.nextTextTrigger.Get(), Child(introObject, "NextTextTrigger"));
    ASSERT_TRUE(intro.textFadeCanvasGroup);
    // The canvas group sits on the same "Hint" object as the help text checked above, so the two
    // references must lead to one node.
    EXPECT_EQ(intro.textFadeCanvasGroup->gameObject(), Child(introObject, "Hint"));
    ASSERT_TRUE(intro.stagingMarker);
    EXPECT_EQ(intro.stagingMarker.Get(), Child(introObject, "Staging"));
    EXPECT_FALSE(intro.stagingMarker->activeSelf());
    EXPECT_EQ(intro.locaKeyPrefix, "intro_screen.hint.");
    EXPECT_EQ(intro.hintMessageCount, 4);
    EXPECT_FLOAT_EQ(intro.textDisplayTimeSeconds, 7.0f);
    EXPECT_FLOAT_EQ(intro.textFadeTime, 0.2f);
    auto* animator = introObject->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasParameter("TransitionIn"));

    ReconnectScreenUi& reconnect = *scene.ReconnectScreen;
    ASSERT_TRUE(reconnect.button);
    EXPECT_EQ(reconnect.button->gameObject(), Child(reconnect.gameObject(), "Button"));
    EXPECT_EQ(reconnect.button->targetGraphic.Get(), reconnect.button->gameObject()->GetComponent<engine::Image>());
    EXPECT_EQ(reconnect.LoadingCircle.Get(), Child(reconnect.gameObject(), "LoadingCircle"));
    ASSERT_TRUE(scene.ProtocolMismatchScreen->button);
    EXPECT_EQ(scene.ProtocolMismatchScreen->button->gameObject(),
              Child(scene.ProtocolMismatchScreen->gameObject(), "Button"));
    // The popup is a plain game object without typed references to its parts, so they are looked
    // up by path.
    for (const char* part : {"Header", "Message", "Button", "Button/Text"})
        EXPECT_NE(Child(scene.PermissionPopup, part), nullptr) << part;
    for (engine::GameObject* screen :
         {reconnect.gameObject(), scene.ProtocolMismatchScreen->gameObject(), scene.PermissionPopup})
        EXPECT_FALSE(screen->activeSelf()) << screen->name();
}

TEST_F(StartSceneTest, IntroAnimationsCallBackAtTheEndOfEachTransition) {
    LoginScene scene = LoginScene::Build();
    ASSERT_TRUE(scene.IsComplete());
    // The flow itself is not under test here.
    engine::Object::DestroyImmediate(scene.Login->gameObject());
    IntroScreenUi& intro = *scene.IntroScreen;
    // The handle turns false once the object is destroyed. The reference `intro` gives no such
    // sign and must not be used after the outro.
    engine::Handle<engine::GameObject> introObject(intro.gameObject());
    int starts = 0;
    // Set before the screen is enabled, so that the callback is in place when the opening clip
    // ends.
    intro.SetStartingTransitionAction([&] { ++starts; });
    intro.SetEnabled();
    Step(0.3);
    EXPECT_EQ(starts, 0) << "the opening clip is still playing";
    // Brings the time since enabling to about 0.7 seconds. With the check at 0.3, this pins the
    // end of the opening clip between the two; the two further seconds below show that the
    // callback does not repeat.
    Step(0.4);
    EXPECT_EQ(starts, 1);
    Step(2.0);
    EXPECT_EQ(starts, 1);

    int destroyed = 0;
    // The subscription lasts only as long as this object, so it has to be kept in a named variable
    // until the last check.
    const EventSubscription seen = testing::TestIsolation::Subscribe(
        TolvanEvent::IntroScreenDestroyed, EventHandler([&](const EventPayload&) { ++destroyed; }));
    // This event starts the outro: 0.3 seconds later the animator is still in "Close", and by 0.8
    // seconds the object is gone and its event has been posted once.
    Game::EventBus().Post(TolvanEvent::SceneSynced);
    Step(0.3);
    ASSERT_TRUE(introObject) << "the outro is still playing";
    EXPECT_TRUE(introObject->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Close"));
    EXPECT_EQ(destroyed, 0);
    Step(0.5);
    EXPECT_FALSE(introObject);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(StartSceneTest, WholeSceneLoadsWithTheStartUpObjectKeepingTheWindowManager) {
    RegisterClientTypes();
    // Unlike the tests that call LoginScene::Build, this one goes through the scene manager, which
    // needs a source that can find the scene by name.
    engine::SceneManager::AddSceneSource(std::make_shared<engine::ContentSceneSource>());
    const auto description = engine::SceneManager::FindSceneDescription(LoginScene::StartSceneName);
    ASSERT_TRUE(description.has_value());
    EXPECT_EQ((*description)["roots"][0]["name"], "Kickstart") << "the start-up object wakes first";

    testing::LogCapture log;
    auto operation = engine::SceneManager::LoadSceneAsync(LoginScene::StartSceneName, engine::LoadSceneMode::Single);
    // Ten frames at most, so a load that never finishes fails at the next ASSERT instead of
    // hanging the run.
    for (int i = 0; i < 10 && !operation->isDone(); ++i) Step(0.01, 0.01);
    ASSERT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();
    EXPECT_TRUE(FrontEnd::IsInstantiated());

    const std::vector<engine::GameObject*> kept = engine::SceneManager::GetPersistentScene().GetRootGameObjects();
    // Exactly one root may outlive scene changes. The ASSERT also guards the kept[0] accesses
    // below.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->name(), "Kickstart");
    engine::GameObject* uiObject = Child(kept[0], "UiManager");
    ASSERT_NE(uiObject, nullptr);
    ASSERT_TRUE(Game::UI());
    EXPECT_EQ(Game::UI().Get(), uiObject->GetComponent<UiManager>());
    EXPECT_EQ(Game::UI()->DynamicParent(), Child(uiObject, "DynamicElements")->transform());

    engine::Scene start = engine::SceneManager::GetSceneByName(LoginScene::StartSceneName);
    std::vector<std::string> names;
    for (engine::GameObject* root : start.GetRootGameObjects()) names.push_back(root->name());
    // Compares names and order together. "Kickstart" is first in the data but absent here, because
    // it has moved to the persistent scene.
    EXPECT_EQ(names, (std::vector<std::string>{"IntroScreen", "ReconnectScreen", "ProtocolMismatchScreen",
                                               "PermissionPopup", "LoginScript"}));
    // The login flow starts with the next frame (before the opening clip ends, so nothing
    // connects anywhere here).
    Step(0.01, 0.01);
    ASSERT_NE(LoginScript::Instance(), nullptr);
    EXPECT_EQ(LoginScript::Instance()->gameObject()->scene(), start);
}

// An asset read shows the window manager's loading icon, which fades and goes once no read
// follows; a read during the fade starts it over.
TEST_F(StartSceneTest, AnAssetReadShowsTheLoadingIconForOneFade) {
    RegisterClientTypes();
    engine::SceneManager::AddSceneSource(std::make_shared<engine::ContentSceneSource>());
    auto operation = engine::SceneManager::LoadSceneAsync(LoginScene::StartSceneName, engine::LoadSceneMode::Single);
    for (int i = 0; i < 10 && !operation->isDone(); ++i) Step(0.01, 0.01);
    ASSERT_TRUE(Game::UI());
    LoadingIndicatorUi* indicator = Game::UI()->LoadingIndicator.Get();
    ASSERT_NE(indicator, nullptr);
    // The fade must be clearly longer than one 0.05 second frame, or the first look at the icon
    // could fall after its end.
    ASSERT_GT(indicator->fadeDuration, 0.1f);
    EXPECT_FALSE(indicator->IsIconShown());

    const auto read = [] {
        testing::LogCapture quiet;  // the bundle is missing: only the read counts here
        (void)AssetManager::Instance().GetByPath<SceneDesc>("no/bundle", "Assets/None.asset");
    };
    read();
    Step(0.05);
    EXPECT_TRUE(indicator->IsIconShown());
    const float alpha = indicator->canvasGroup->alpha();
    // Strictly between zero and the maximum: after one frame the icon is visible and its fade has
    // already begun.
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, indicator->maxAlpha);
    Step(indicator->fadeDuration / 2);
    EXPECT_LT(indicator->canvasGroup->alpha(), alpha) << "it fades";
    read();
    // By now more than 1.25 fade lengths have passed since the first read but only about 0.75
    // since the second, so the icon can still be shown only if the second read restarted the fade.
    Step(indicator->fadeDuration * 0.75);
    EXPECT_TRUE(indicator->IsIconShown()) << "the second read started the fade over";
    // About 1.25 fade lengths after the second read, with no read in between, the icon must be
    // gone.
    Step(indicator->fadeDuration * 0.5);
    EXPECT_FALSE(indicator->IsIconShown());
}

TEST_F(StartSceneTest, ATouchHeldOnTheHeadUpDisplaysCanvasReachesItsTooltipTrigger) {
    RegisterClientTypes();
    engine::SceneManager::AddSceneSource(std::make_shared<engine::ContentSceneSource>());
    auto operation = engine::SceneManager::LoadSceneAsync(LoginScene::StartSceneName, engine::LoadSceneMode::Single);
    for (int i = 0; i < 10 && !operation->isDone(); ++i) Step(0.01, 0.01);
    ASSERT_TRUE(operation->isDone());
    // The login screens cover the screen until the farm is up; here they step aside.
    for (engine::GameObject* root :
         engine::SceneManager::GetSceneByName(LoginScene::StartSceneName).GetRootGameObjects())
        root->SetActive(false);
    ASSERT_TRUE(Game::UI());
    engine::GameObject* bar = engine::GameObject::CreateWithRectTransform("Bar", Game::UI()->DynamicParent());
    bar->AddComponent<engine::Image>();
    auto* trigger = PointerEventsTrigger::AddComponentAndInit(bar, 100);
    // Both handlers write to one list, so the final comparison also checks that the tooltip came
    // before the release.
    std::vector<std::string> seen;
    trigger->OnTriggerTooltipHandler.Subscribe([&seen] { seen.push_back("tooltip"); });
    trigger->OnPointerUpHandler.Subscribe([&seen](engine::PointerEventData*) { seen.push_back("up"); });

    // The bar is given no position of its own, so this point has to lie where a new rect under the
    // dynamic parent is placed.
    engine::Input::InjectPointerDown(engine::Vector2(960, 540));
    Step(0.5);
    engine::Input::InjectPointerUp();
    Step(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"tooltip", "up"}));
}

TEST_F(StartSceneTest, StartUpObjectFirstThenTheLoginPart) {
    testing::LogCapture log;
    engine::GameObject* startUp = LoginScene::BuildStartUp();
    ASSERT_NE(startUp, nullptr);
    EXPECT_TRUE(FrontEnd::IsInstantiated()) << "Kickstart woke while it was built";
    EXPECT_TRUE(startUp->scene().isPersistent());
    ASSERT_TRUE(Game::UI());
    EXPECT_EQ(Game::UI()->gameObject(), Child(startUp, "UiManager"));
    EXPECT_EQ(RootsNamed("IntroScreen"), 0) << "only the start-up object";

    LoginScene scene = LoginScene::Build();
    EXPECT_TRUE(scene.IsComplete());
    EXPECT_EQ(RootsNamed("Kickstart"), 0) << "not built twice";
    // RootsNamed cannot see the persistent scene, so a second start-up object there would show
    // only in this count.
    EXPECT_EQ(engine::SceneManager::GetPersistentScene().rootCount(), 1);
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();
}

TEST_F(StartSceneTest, BrokenDataFallsBackToTheScreensInCode) {
    // Read while the content root still points at the shipped folder; the loop below redirects it
    // for each case.
    const auto shipped = engine::ContentSceneSource().FindScene(LoginScene::StartSceneName);
    ASSERT_TRUE(shipped.has_value());
    // Returns a reference so that a change edits the scene itself. An unknown name throws, which
    // fails the test instead of leaving the data unbroken and the case meaningless.
    auto rootNamed = [](nlohmann::json& scene, const std::string& name) -> nlohmann::json& {
        for (auto& root : scene["roots"])
            if (root["name"] == name) return root;
        throw std::runtime_error("no root " + name);
    };
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;  // nullptr: no file at all
        // A fragment of the error expected for this kind of damage, checked besides the general
        // fallback message.
        const char* error;
    };
    // Each entry breaks one thing. The last one erases the final root, so it relies on
    // "LoginScript" being last in the shipped scene.
    const Case cases[] = {
        {"missing", nullptr, "no description of the scene \"Start\""},
        {"reference to a missing screen",
         [&](nlohmann::json& s) { rootNamed(s, "LoginScript")["components"][0]["introScreen"]["$path"] = "/Nowhere"; },
         "broken"},
        {"unknown component type",
         [&](nlohmann::json& s) {
             // The nested braces build one JSON object with a single "$type" key, which is
             // appended as a further component.
             rootNamed(s, "ReconnectScreen")["components"].push_back({{"$type", "Tolvan.Nothing"}});
         },
         "broken"},
        {"no login flow", [](nlohmann::json& s) { s["roots"].erase(s["roots"].size() - 1); }, "incomplete"},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        engine::Resources::SetContentRoot(folder.Path());
        // Without a change nothing is written, so the new folder stays empty and the scene cannot
        // be found at all.
        if (c.change) {
            // Each case edits its own copy, so damage from one case does not carry over into the
            // next.
            nlohmann::json changed = *shipped;
            c.change(changed);
            folder.Write("Scenes/Start.json", changed.dump());
        }
        testing::LogCapture log;
        LoginScene scene = LoginScene::Build();
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << c.what << ": " << log.Output();
        EXPECT_TRUE(log.Contains(LogType::Error, "building the login screens in code")) << c.what;
        EXPECT_TRUE(scene.IsComplete()) << c.what;
        // Nothing of the data's part is left beside the screens built in code.
        EXPECT_EQ(RootsNamed("IntroScreen"), 1) << c.what;
        EXPECT_EQ(RootsNamed("LoginScript"), 1) << c.what;
        // Without this the next case would count two "IntroScreen" roots, one of them left over
        // from this pass.
        DestroyAll();
    }
}

}  // namespace
}  // namespace tolvan
