// The debug switches bound to toggle controls: the rain pair that lock each other, the mood
// updates, the frame-rate cap that restores the rate of its creation, the whole interface,
// scene objects by link or by component type (names from scene data resolve only to the
// client's own types), the event area's performance panel, the camera sliders and the
// benchmark window that folds into an icon.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "debug/toggles/BenchmarkFeatureToggleWindowUi.h"
#include "debug/toggles/CameraDebugControls.h"
#include "debug/toggles/GameObjectToggleListener.h"
#include "debug/toggles/HalloweenPerformanceToggleUI.h"
#include "debug/toggles/MoodAndFrameToggleListeners.h"
#include "debug/toggles/RainToggleListeners.h"
#include "engine/EngineTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "render/mood/LevelMoodController.h"
#include "support/LogCapture.h"
#include "ui/kernel/TolvanButton.h"
#include "world/scene/LevelController.h"

namespace tolvan::testing {
namespace {

using engine::GameObject;
using engine::Toggle;

// Builds debug controls from bare objects, moves a toggle or slider and reads back the state it
// drives. Simple listeners come from Make, which gives each its own toggle. Panels with linked
// fields are added to an inactive object, filled in, and only then activated, because they use
// their links on activation. Much of what the controls write is shared between tests: the mood
// controller, the current level controller and the target frame rate. TearDown drops the first two
// and restores the third.
class DebugTogglesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        // The rate belongs to the whole process, so it is saved before a test can change it.
        savedRate = engine::Time::targetFrameRate();
    }
    void TearDown() override {
        LevelMoodController::DestroyInstance();
        // Without this the handle would still refer to the level controller a test created on an
        // object of its own.
        Game::LevelController() = {};
        engine::Time::SetTargetFrameRate(savedRate);
        EngineTest::TearDown();
    }
    // A toggle on an object of its own, with the listener added after it.
    template <class Listener>
    Listener* Make(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        // The listener looks for its toggle while it is being added. In the other order it would
        // find none, log an error and disable itself.
        object->AddComponent<Toggle>();
        return object->AddComponent<Listener>();
    }
    // Dereferences without a check, so it is meant only for listeners created by Make.
    static Toggle& ToggleOf(const engine::Component* listener) { return *listener->GetComponent<Toggle>(); }

    int savedRate = 0;
};

TEST_F(DebugTogglesTest, TheRainSwitchesSetTheMoodAndLockEachOther) {
    auto* always = Make<AlwaysRainToggleListener>("Always");
    auto* never = Make<NeverRainToggleListener>("Never");
    LevelMoodController* mood = LevelMoodController::Instance();
    EXPECT_FALSE(mood->AlwaysRainDebug) << "nothing pushes the control's first state";
    // Switching one on sets its flag and makes the other toggle unusable, so the two flags cannot
    // be set together by hand; switching it off unlocks the other.
    ToggleOf(never).SetIsOn(true);
    EXPECT_TRUE(mood->NeverRainDebug);
    EXPECT_FALSE(ToggleOf(always).interactable());
    ToggleOf(never).SetIsOn(false);
    EXPECT_FALSE(mood->NeverRainDebug);
    EXPECT_TRUE(ToggleOf(always).interactable());
    // The same lock in the other direction, to show that neither switch has priority.
    ToggleOf(always).SetIsOn(true);
    EXPECT_TRUE(mood->AlwaysRainDebug);
    EXPECT_FALSE(ToggleOf(never).interactable());
}

TEST_F(DebugTogglesTest, TheMoodSwitchStopsTheUpdatesWhenOn) {
    auto* listener = Make<EnableLevelMoodControllerToggleListener>("Mood");
    // The switch works opposite to the listener's name: on sets the flag that disables the
    // updates, off clears it.
    ToggleOf(listener).SetIsOn(true);
    EXPECT_TRUE(LevelMoodController::Instance()->DisableUpdatesDebug);
    ToggleOf(listener).SetIsOn(false);
    EXPECT_FALSE(LevelMoodController::Instance()->DisableUpdatesDebug);
}

TEST_F(DebugTogglesTest, TheFrameRateSwitchRestoresTheRateOfItsCreation) {
    engine::Time::SetTargetFrameRate(30);
    auto* listener = Make<LockFPSToggleListener>("Fps");
    // The listener reads the current rate once, when it is created, and keeps it as the rate to
    // lock to.
    EXPECT_EQ(listener->lockedFps, 30);
    // A later change that the listener must ignore: with 30 remembered and 15 current, switching
    // on has to give 30.
    engine::Time::SetTargetFrameRate(15);
    LogCapture log;
    ToggleOf(listener).SetIsOn(true);
    // Off does not return to the earlier rate but lifts the cap to 999.
    ToggleOf(listener).SetIsOn(false);
    EXPECT_EQ(engine::Time::targetFrameRate(), 999);
    ToggleOf(listener).SetIsOn(true);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    // The whole list is compared, so a switch handled twice or not at all would fail here too.
    EXPECT_EQ(log.Messages(engine::LogType::Log),
              (std::vector<std::string>{"Target Framerate: 30", "Target Framerate: 999", "Target Framerate: 30"}));
}

TEST_F(DebugTogglesTest, AListenerWithoutAToggleSaysSoAndDisablesItself) {
    // Opened before the component is added, because the error is logged during AddComponent.
    LogCapture log;
    auto* listener = GameObject::Create("Bare")->AddComponent<NeverRainToggleListener>();
    EXPECT_FALSE(listener->enabled());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No toggle on Bare Disabling component."));
}

TEST_F(DebugTogglesTest, TheLinkedObjectFollowsTheToggleAndAMissingOneIsReported) {
    auto* listener = Make<GameObjectToggleListener>("Link");
    GameObject* target = GameObject::Create("Target");
    // The link is set after the listener exists and is read at each change, so it can also be
    // replaced later.
    listener->target = target;
    // A toggle starts off, and only a change is heard.
    ToggleOf(listener).SetIsOn(true);
    EXPECT_TRUE(target->activeSelf());
    ToggleOf(listener).SetIsOn(false);
    EXPECT_FALSE(target->activeSelf());
    ToggleOf(listener).SetIsOn(true);
    EXPECT_TRUE(target->activeSelf());
    // The listener keeps its link to the destroyed object. It has to treat that as no target and
    // warn instead of touching it.
    engine::Object::DestroyImmediate(target);
    LogCapture log;
    ToggleOf(listener).SetIsOn(false);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GameObjectToggleListener: Can't toggle. Target is null!"));
}

TEST_F(DebugTogglesTest, ComponentModeHidesTheActiveCarriersAndShowsExactlyThoseAgain) {
    auto* listener = Make<GameObjectToggleListener>("ByType");
    listener->mode = GameObjectToggleListener::ToggleMode::ToggleByAttachedComponent;
    // The name is given without a namespace; it is looked up when the toggle changes.
    listener->componentName = "NavMeshObstacle";
    GameObject* a = GameObject::Create("A");
    a->AddComponent<engine::NavMeshObstacle>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<engine::NavMeshObstacle>();
    GameObject* hiddenBefore = GameObject::Create("Hidden");
    hiddenBefore->AddComponent<engine::NavMeshObstacle>();
    // This carrier was inactive before the listener hid anything. It must never be remembered, or
    // "on" would show an object that something else had hidden.
    hiddenBefore->SetActive(false);

    ToggleOf(listener).SetIsOn(true);  // before any "off": nothing remembered, nothing shown
    EXPECT_FALSE(hiddenBefore->activeSelf());
    // Finds the active carriers A and B, switches their objects off and remembers them for the
    // next "on".
    ToggleOf(listener).SetIsOn(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // One remembered object disappears while hidden. The next "on" has to pass over the dead entry
    // and still show A.
    engine::Object::DestroyImmediate(b);
    ToggleOf(listener).SetIsOn(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(hiddenBefore->activeSelf());

    // A second "off" in a row finds nothing active and forgets the first one's objects, so
    // the next "on" shows nothing again.
    ToggleOf(listener).SetIsOn(false);
    EXPECT_FALSE(a->activeSelf());
    // Called directly, because setting a toggle to the value it already has raises no change.
    listener->OnToggled(ToggleOf(listener));
    EXPECT_TRUE(listener->hiddenComponents.empty());
    ToggleOf(listener).SetIsOn(true);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(DebugTogglesTest, OnlyTheClientsOwnComponentTypesResolve) {
    struct Case {
        const char* name;
        bool resolves;
    };
    // Both the full and the bare name of an engine component resolve. A name from another library,
    // an unknown view and an empty name give null, so scene data cannot reach a type outside the
    // client's own.
    for (const Case& c : std::vector<Case>{{"Engine.NavMeshObstacle", true},
                                           {"NavMeshObstacle", true},
                                           {"Tolvan.GameObjectToggleListener", true},
                                           {"System.IO.File", false},
                                           {"Tolvan.NoSuchView", false},
                                           {"", false}})
        EXPECT_EQ(GameObjectToggleListener::GetType(c.name) != nullptr, c.resolves) << c.name;

    auto* listener = Make<GameObjectToggleListener>("Unknown");
    listener->mode = GameObjectToggleListener::ToggleMode::ToggleByAttachedComponent;
    listener->componentName = "System.IO.File";
    LogCapture log;
    ToggleOf(listener).SetIsOn(true);
    // The unresolved name appears in the warning, which lets a wrong entry in a scene be found
    // from the log.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "GameObjectToggleListener: Can't toggle. Given component type 'System.IO.File' doesn't exist."));
}

TEST_F(DebugTogglesTest, ThePerformancePanelSwitchesItsPartsAndTheOtherObstacles) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* area = GameObject::Create("EventArea");
    GameObject* own = GameObject::Create("NavMeshObstacles", area->transform());
    // This obstacle sits below the NavMeshObstacles object, so the switch for the other obstacles
    // must leave it alone.
    auto* ownObstacle = GameObject::Create("Own", own->transform())->AddComponent<engine::NavMeshObstacle>();
    GameObject* loose = GameObject::Create("Loose", area->transform());
    auto* other = loose->AddComponent<engine::NavMeshObstacle>();
    // Makes the search prove itself on inactive objects; one limited to active ones would miss
    // this obstacle.
    loose->SetActive(false);
    GameObject* spawners = GameObject::Create("Spawners");
    GameObject* npcs = GameObject::Create("NPCs");
    std::vector<Toggle*> toggles;
    for (const char* name : {"TA", "TO", "TS"}) toggles.push_back(GameObject::Create(name)->AddComponent<Toggle>());

    GameObject* panelObject = GameObject::Create("Panel", holder->transform());
    // Inactive until the links below are set, since activation is when the panel connects to its
    // toggles.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<HalloweenPerformanceToggleUI>();
    panel->EventArea = area;
    panel->NavMeshObstacles = own;
    panel->Spawners = spawners;
    panel->NPCs = npcs;
    panel->ToggleEventArea = toggles[0];
    panel->ToggleNavMeshObsOther = toggles[1];
    panel->ToggleSpawnersTutsNPCs = toggles[2];
    panelObject->SetActive(true);
    // The panel starts as a child of the holder and moves itself to the top of the scene on
    // activation, so it no longer depends on the holder being active.
    EXPECT_EQ(panelObject->transform()->parent(), nullptr);

    // The toggle is already off, so these two calls change nothing. Only the on and off after them
    // are heard, and the last one hides both objects behind the single switch.
    toggles[2]->SetIsOn(false);
    toggles[2]->SetIsOn(false);
    toggles[2]->SetIsOn(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(spawners->activeSelf());
    EXPECT_FALSE(npcs->activeSelf());
    // Switched on first so that the following "off" is a real change.
    toggles[1]->SetIsOn(true);
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(other->enabled()) << "inactive obstacles are switched too";
    // Obstacles are switched through their enabled flag rather than by hiding their objects, and
    // those below the panel's own obstacle object keep theirs.
    EXPECT_TRUE(ownObstacle->enabled());
    // The area is hidden last. The checks below still work, as the parent links remain when an
    // object is inactive.
    toggles[0]->SetIsOn(true);
    toggles[0]->SetIsOn(false);
    EXPECT_FALSE(area->activeSelf());
    // Walks up several levels: from Own through NavMeshObstacles to EventArea. The object itself
    // counts as its own parent, and the walk goes upwards only, so the area is not below its own
    // child.
    EXPECT_TRUE(HalloweenPerformanceToggleUI::HasParent(ownObstacle->gameObject(), area));
    EXPECT_TRUE(HalloweenPerformanceToggleUI::HasParent(area, area));
    EXPECT_FALSE(HalloweenPerformanceToggleUI::HasParent(area, own));
}

TEST_F(DebugTogglesTest, TheCameraPanelShowsTheFieldOfViewAndSetsIt) {
    auto* level = GameObject::Create("Level")->AddComponent<LevelController>();
    // The level and its camera have to be in place before the panel is activated, because it takes
    // its first slider value from them.
    Game::LevelController() = engine::Handle<LevelController>(level);
    auto* camera = GameObject::Create("Cam")->AddComponent<engine::Camera>();
    level->CamMain = camera;
    camera->SetFieldOfView(45.0f);

    GameObject* panelObject = GameObject::Create("CameraPanel");
    panelObject->SetActive(false);
    auto* slider = GameObject::Create("Fov", panelObject->transform())->AddComponent<engine::Slider>();
    auto* label = GameObject::Create("FovLabel", panelObject->transform())->AddComponent<engine::Text>();
    auto* panel = panelObject->AddComponent<CameraDebugControls>();
    panel->fovSlider = slider;
    panel->fovLabel = label;
    panelObject->SetActive(true);
    // The slider covers 0 to 90 degrees as 0 to 1, so 45 / 90 = 0.5. The label shows one decimal.
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(label->text(), "FOV\n45.0");

    // Going the other way, 0.25 x 90 = 22.5 degrees are written to the camera, and the label
    // follows in the same call.
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 22.5f);
    EXPECT_EQ(label->text(), "FOV\n22.5");
    LogCapture log;
    panel->ChangeDistance(0.5f);  // no camera values yet: only the log line
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "ChangeDist"));
}

TEST_F(DebugTogglesTest, TheBenchmarkWindowFoldsIntoItsIconAndBack) {
    GameObject* windowObject = GameObject::Create("Benchmark");
    windowObject->SetActive(false);
    // The root and the icon are siblings below the window object, so either can be hidden without
    // the other. The window's own object stays active and can unfold again, while the close button
    // goes with the root.
    GameObject* root = GameObject::Create("Root", windowObject->transform());
    auto* close = GameObject::Create("Close", root->transform())->AddComponent<TolvanButton>();
    auto* icon = GameObject::Create("Icon", windowObject->transform())->AddComponent<TolvanButton>();
    auto* window = windowObject->AddComponent<BenchmarkFeatureToggleWindowUi>();
    window->closeButton = close;
    window->minimizedIconButton = icon;
    window->windowRoot = root;
    windowObject->SetActive(true);
    // Activation starts the window unfolded, with the icon hidden.
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    window->Minimize(true);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    window->Minimize(false);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(icon->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tolvan::testing
