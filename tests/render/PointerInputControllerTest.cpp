// The level's pointer router on the farm of the app package: what each touch reaches (the
// interface, a world object, walkable ground, nothing, a camera pan, a pinch), taps the
// interaction lock refuses, the idle farmer sitting down and falling asleep, the app going to
// the background, and the order of what lies under the finger.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/records/FarmerDesc.h"
#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "protocol/FarmerSpawnModule.h"
#include "render/IInteractive.h"
#include "render/IPointerInputTargets.h"
#include "render/PointerInputController.h"
#include "render/TVRaycaster.h"
#include "render/world/Draggable3D.h"
#include "support/ContentFarmLevel.h"
#include "support/ContentFarmScene.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialHacks.h"
#include "ui/kernel/LockManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/scene/LevelController.h"
#include "world/views/FarmView.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewFactory.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// The level is set up for this player and `SpawnOwnFarmer` spawns with the same id, which is what
// makes that farmer the player's own.
constexpr int64_t kMyId = 1001;
constexpr float kFrame = 1.0f / 30.0f;

// Counts the clicks that the event system hands to an object, which shows whether a touch reached
// it without the router's help.
class Clickable : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// A world object's view that counts the taps that got through to it.
class TappableView : public ObjView {
public:
    void OnTap() override { ++taps; }
    int taps = 0;
};

class PointerInputControllerTest : public ::testing::Test {
protected:
    // Stops at the first missing piece, since the tests use `level` and `router` unchecked.
    // `Record` comes last because it writes to the router.
    void SetUp() override {
        ASSERT_TRUE(testing::SetUpContentFarmLevel(player, kMyId));
        level = Game::LevelController().Get();
        ASSERT_NE(level, nullptr);
        router = Game::PointerInputController().Get();
        ASSERT_NE(router, nullptr);
        Record();
    }
    // Injected touches and the tutorial's completion are global, so both are reset here; otherwise
    // a finger still down or a finished tutorial would carry over into the next test.
    void TearDown() override {
        engine::Input::Reset();
        TutorialHacks::Reset();
        testing::UnloadContentScenes();
    }

    // The two actions of the router, recorded instead of walking a farmer.
    void Record() {
        // Replaces the actions with recorders that capture the fixture. Tests that spawn a farmer
        // call `Record` again afterwards, so the recorders are in place whatever the spawn
        // assigned.
        router->OnTerrainClick = [this](const engine::Vector3& at, engine::GameObject*) { terrain.push_back(at); };
        router->OnVoidClick = [this](const engine::Vector3& at) { voids.push_back(at); };
    }

    // Projects with the level camera as it stands at the moment of the call. A point worked out
    // before the camera moves no longer matches the same place in the world afterwards.
    engine::Vector2 ScreenOf(const engine::Vector3& world) const {
        const engine::Vector3 screen = level->CamMain->WorldToScreenPoint(world);
        return engine::Vector2(screen.x, screen.y);
    }
    void TapOn(const engine::Vector3& world) {
        engine::Input::InjectTap(ScreenOf(world));
        // The tap is only queued until frames run; three of them leave room for the press, the
        // release and the routing.
        player.RunFrames(3, kFrame);
    }

    // A box of `size` whose top is at `top`, on `layer`.
    engine::GameObject* Box(const char* name, const engine::Vector3& top, int layer = 0,
                            engine::Vector3 size = engine::Vector3(1.0f, 1.0f, 1.0f)) {
        engine::GameObject* box = engine::GameObject::Create(name);
        box->SetLayer(layer);
        // A box is placed by its centre, half its height below the top: a top at y = 0.8 with
        // height 1 puts the centre at 0.3.
        box->transform()->SetPosition(top - engine::Vector3(0.0f, size.y * 0.5f, 0.0f));
        box->AddComponent<engine::BoxCollider>()->SetSize(size);
        return box;
    }

    // Builds the smallest description a farmer needs and spawns him through the regular factory.
    // The countdowns are seconds without a press. The result is null if the factory gave no
    // `FarmerView`, so callers check it.
    FarmerView* SpawnOwnFarmer(int sitCountdown, int sleepCountdown) {
        // Held by the fixture, so the description lives for the whole test however the view refers
        // to it.
        farmerDesc = std::make_shared<FarmerDesc>();
        farmerDesc->id = 100001;
        farmerDesc->radius = 0.4f;
        farmerDesc->sitCountdown = sitCountdown;
        farmerDesc->sleepCountdown = sleepCountdown;
        farmerDesc->Model = engine::Template(nlohmann::json::parse(R"({"name": "Farmer"})"));
        farmerDesc->SleepFeedback = engine::Template(nlohmann::json::parse(R"({"name": "Zzz"})"));
        protocol::FarmerSpawnModule spawn;
        spawn.objId = 7;
        // Matches the id the level was set up with; the camera pan and the sitting and sleeping
        // depend on an own farmer.
        spawn.playerId = kMyId;
        auto* me = dynamic_cast<FarmerView*>(ObjViewFactory::CreateView(farmerDesc, 7, spawn).Get());
        return me;
    }

    // Stays empty when no touch has been routed, so a comparison with a kind then fails as an
    // ordinary expectation instead of reading an empty optional.
    std::optional<RoutedTouch::Kind> LastKind() const {
        const std::optional<RoutedTouch>& touch = router->LastRoutedTouch();
        return touch ? std::optional<RoutedTouch::Kind>(touch->kind) : std::nullopt;
    }

    engine::Player player;
    testing::LogCapture log;
    LevelController* level = nullptr;
    PointerInputController* router = nullptr;
    std::shared_ptr<FarmerDesc> farmerDesc;
    std::vector<engine::Vector3> terrain;
    std::vector<engine::Vector3> voids;
};

// The height of the navigation surface over the ground at (x, z).
float SurfaceHeight(float x, float z) {
    engine::NavMeshHit hit;
    // Searches within 1 unit of the ground point. With no surface there the height falls back to
    // 0, the level of the bare ground.
    if (!engine::NavMesh::SamplePosition(engine::Vector3(x, 0.0f, z), hit, 1.0f, engine::NavMesh::AllAreas)) return 0.0f;
    return hit.position.y;
}

TEST_F(PointerInputControllerTest, EachTapGoesWhereWhatLiesUnderTheFingerSendsIt) {
    struct Case {
        const char* name;
        // The object tapped on (none: the bare ground); its top is the tapped point.
        const char* object;
        int layer;
        bool clickable;
        // Height of the tapped point over the navigation surface.
        float overSurface;
        RoutedTouch::Kind routed;
        int terrainClicks;
        int voidClicks;
    };
    // The two terraces lie either side of the greatest height over the navigation surface that
    // still counts as walkable. Objects that take the click themselves, and anything on the
    // interface layers, cause neither a walk nor a void click.
    const Case cases[] = {
        {"walkable ground", nullptr, 9, false, 0.0f, RoutedTouch::Kind::Ground, 1, 0},
        {"ground 1.4 units from the surface", "Terrace", 9, false, 1.4f, RoutedTouch::Kind::Ground, 1, 0},
        {"ground 1.6 units from the surface", "Terrace", 9, false, 1.6f, RoutedTouch::Kind::Nothing, 0, 1},
        {"an object that handles its clicks", "Well", 0, true, 0.8f, RoutedTouch::Kind::Object, 0, 0},
        {"a decoration without a click handler", "Rock", 0, false, 0.8f, RoutedTouch::Kind::Nothing, 0, 1},
        {"a button on a UI layer", "Button", 5, true, 0.8f, RoutedTouch::Kind::Ui, 0, 0},
        {"a full-screen window's layer", "Window", 13, false, 0.8f, RoutedTouch::Kind::Ui, 0, 0},
    };
    const float x = 2.0f;
    const float z = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders add up over the whole test, so they are emptied for the counts to belong
        // to this case alone.
        terrain.clear();
        voids.clear();
        // Height is counted from the navigation surface, not from y = 0, because the distance to
        // that surface decides whether ground is walkable.
        const engine::Vector3 top(x, SurfaceHeight(x, z) + c.overSurface, z);
        engine::GameObject* object = c.object != nullptr ? Box(c.object, top, c.layer) : nullptr;
        Clickable* clicks = object != nullptr && c.clickable ? object->AddComponent<Clickable>() : nullptr;
        // With no object in the way the finger meets the bare ground at y = 0, so `top` is used
        // only for cases that have a box.
        const engine::Vector3 tapped = c.object != nullptr ? top : engine::Vector3(x, 0.0f, z);
        TapOn(tapped);
        EXPECT_EQ(LastKind(), c.routed);
        ASSERT_EQ(static_cast<int>(terrain.size()), c.terrainClicks);
        EXPECT_EQ(static_cast<int>(voids.size()), c.voidClicks);
        // The walk and the reaction get the tapped point itself.
        for (const engine::Vector3& at : terrain) EXPECT_LT(engine::Vector3::Distance(at, tapped), 0.05f);
        for (const engine::Vector3& at : voids) EXPECT_LT(engine::Vector3::Distance(at, tapped), 0.05f);
        // The event system delivered the click; the router left it alone.
        if (clicks != nullptr) EXPECT_EQ(clicks->clicks, 1);
        // Each case taps the same point, so a box left standing would lie under the next case's
        // finger.
        if (object != nullptr) engine::Object::DestroyImmediate(object);
    }
}

TEST_F(PointerInputControllerTest, APressThatBeganOnAButtonDoesNotWalkWhereItEnds) {
    const engine::Vector3 onButton(-2.0f, 0.8f, 0.0f);
    // Layer 5 is one of the interface layers, so the press itself is already claimed by the
    // interface.
    Box("Button", onButton, 5)->AddComponent<Clickable>();
    engine::Input::InjectPointerDown(ScreenOf(onButton));
    player.RunFrames(1, kFrame);
    // The release lands on open ground, where a tap of its own would make the farmer walk. The
    // route has to follow from where the press began.
    engine::Input::InjectPointerUp(ScreenOf(engine::Vector3(-2.0f, 0.0f, -3.0f)), 0);
    player.RunFrames(2, kFrame);
    EXPECT_EQ(LastKind(), RoutedTouch::Kind::Ui);
    EXPECT_EQ(router->LastRoutedTouch()->Describe(), "ui Button") << "the pressed element, not where it ended";
    EXPECT_TRUE(terrain.empty());
    EXPECT_TRUE(voids.empty());
}

// A shop's counter opens its window as the finger comes up, and the window then lies under
// the finger: the release is no tap on nothing, and no farmer shrugs at a point of the screen.
TEST_F(PointerInputControllerTest, AReleaseOverAWindowThePressOpenedGoesNowhere) {
    const engine::Vector3 onCounter(2.0f, 0.8f, 1.0f);
    Box("Counter", onCounter)->AddComponent<Clickable>();
    engine::Input::InjectPointerDown(ScreenOf(onCounter));
    // The press gets a frame of its own before the window exists, so it is the counter that
    // receives it.
    player.RunFrames(1, kFrame);
    // The slab spans y = 1.1 to 1.3, clear of the counter's top at 0.8, and is 8 units wide, so it
    // covers the finger at the release.
    Box("Window", onCounter + engine::Vector3(0.0f, 0.5f, 0.0f), 13, engine::Vector3(8.0f, 0.2f, 8.0f));
    engine::Input::InjectPointerUp(ScreenOf(onCounter), 0);
    player.RunFrames(2, kFrame);
    EXPECT_TRUE(voids.empty());
    EXPECT_TRUE(terrain.empty());
}

TEST_F(PointerInputControllerTest, AFingerThatPansTheCameraTapsNothingWhenItLifts) {
    // The camera pans around the own farmer.
    ASSERT_NE(SpawnOwnFarmer(30, 60), nullptr);
    Record();
    // Taken once, before the pan: the moves below are offsets in pixels from this point and must
    // not shift along with the camera.
    const engine::Vector2 start = ScreenOf(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::Input::InjectPointerDown(start);
    player.RunFrames(1, kFrame);
    for (int i = 1; i <= 8; ++i) {
        // Eight steps of 40 pixels add up to 320 to the left, spread over frames as a real drag
        // would be.
        engine::Input::InjectPointerMove(start + engine::Vector2(-40.0f * static_cast<float>(i), 0.0f));
        player.RunFrames(1, kFrame);
    }
    engine::Input::InjectPointerUp(0);
    player.RunFrames(2, kFrame);
    EXPECT_EQ(LastKind(), RoutedTouch::Kind::Drag);
    EXPECT_TRUE(terrain.empty());
    EXPECT_TRUE(voids.empty());
}

TEST_F(PointerInputControllerTest, APinchAndTheFrameAfterItRouteNoTap) {
    // The fingers start 100 pixels apart, 50 either side of the centre, and end 220 apart after
    // three steps of 20 each.
    const engine::Vector2 centre = ScreenOf(engine::Vector3::zero);
    engine::Input::InjectPointerDown(centre - engine::Vector2(50.0f, 0.0f), 0);
    engine::Input::InjectPointerDown(centre + engine::Vector2(50.0f, 0.0f), 1);
    player.RunFrames(1, kFrame);
    for (int i = 1; i <= 3; ++i) {
        engine::Input::InjectPointerMove(centre - engine::Vector2(50.0f + 20.0f * static_cast<float>(i), 0.0f), 0);
        engine::Input::InjectPointerMove(centre + engine::Vector2(50.0f + 20.0f * static_cast<float>(i), 0.0f), 1);
        player.RunFrames(1, kFrame);
    }
    // One finger lifts; the other lifts in the next frame, right after the pinch.
    engine::Input::InjectPointerUp(1);
    player.RunFrames(1, kFrame);
    // This finger comes up alone and looks like the end of a single touch. Without a guard for the
    // frame after a pinch it could pass for a tap on the ground.
    engine::Input::InjectPointerUp(0);
    player.RunFrames(3, kFrame);
    EXPECT_EQ(LastKind(), RoutedTouch::Kind::Pinch);
    EXPECT_TRUE(terrain.empty());
    EXPECT_TRUE(voids.empty());
}

TEST_F(PointerInputControllerTest, TheInteractionLockKeepsATapFromTheObjectItLandsOn) {
    struct Case {
        const char* name;
        bool lockAll;
        int taps;
    };
    const Case cases[] = {{"unlocked", false, 1}, {"everything locked", true, 0}};
    const engine::Vector3 top(-3.0f, 0.8f, 2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* well = Box("Well", top);
        auto* view = well->AddComponent<TappableView>();
        // The lock is global, so it is held just for the tap and released before the checks and
        // the next case.
        Game::LockManager().LockAll = c.lockAll;
        TapOn(top);
        Game::LockManager().LockAll = false;
        // The lock stops the tap at the object's own handler, while the routing below stays the
        // same in both cases.
        EXPECT_EQ(view->taps, c.taps);
        // Either way the tap was one for the object, not for the ground under it.
        EXPECT_EQ(LastKind(), RoutedTouch::Kind::Object);
        EXPECT_TRUE(terrain.empty());
        EXPECT_TRUE(voids.empty());
        engine::Object::DestroyImmediate(well);
    }
}

TEST_F(PointerInputControllerTest, TheFirstReachableObjectUnderTheFingerTakesTheSwipe) {
    const engine::Vector3 top(1.0f, 0.6f, -1.0f);
    auto* plot = Box("Plot", top)->AddComponent<TappableView>();
    engine::Input::InjectPointerDown(ScreenOf(top));
    player.RunFrames(1, kFrame);
    // The cast turns the view into the interface the router returns, so both sides of the
    // comparison point at the same base.
    EXPECT_EQ(router->GetComponentInHoverStack(), static_cast<IInteractive*>(plot));
    // The finger stays down and slides onto open ground, where there is no object to take the
    // swipe. The lookup then answers null and logs a warning.
    engine::Input::InjectPointerMove(ScreenOf(engine::Vector3(-3.0f, 0.0f, -3.0f)));
    player.RunFrames(1, kFrame);
    EXPECT_EQ(router->GetComponentInHoverStack(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Cannot find component in the hovering stack!"));
    engine::Input::InjectPointerUp(0);
    player.RunFrames(2, kFrame);
}

// The port's answers for a finger that drags an item, and what each frame offers it; the
// rest of the port is the installed one's.
class DraggingTargets : public IPointerInputTargets {
public:
    // Takes over as the installed port for as long as the object lives; the destructor puts the
    // previous one back. It must therefore be a local variable of the test, and the previous port
    // has to outlive it.
    explicit DraggingTargets(IPointerInputTargets* installed) : installed(installed) { Install(this); }
    ~DraggingTargets() override { Install(installed); }
    engine::Camera* LevelCamera() const override { return installed ? installed->LevelCamera() : nullptr; }
    void PlayGroundTap() override {}
    void PlayButtonClick() override {}
    int32_t ObjectIdOf(const engine::GameObject&) const override { return -1; }
    bool IsPlacingOrMovingBuilding() const override { return false; }
    bool IsConsoleShown() const override { return false; }
    // Makes the router treat each finger that is down as one carrying an item.
    bool IsDraggingItem() const override { return true; }
    void DragOver(engine::GameObject* underPointer) override { offered.emplace_back(underPointer); }
    // Offers of nothing are left out of the record, so `offered.back()` is the last real offer
    // even if later frames had none.
    void DragOverNothing() override {}

    IPointerInputTargets* installed;
    // Handles instead of raw pointers, so an entry can be checked after its object is gone.
    std::vector<engine::Handle<engine::GameObject>> offered;
};

// A chicken roaming in front of a plot is the first thing under the finger; a seed dragged
// there is still offered to the plot, the first object under the finger that takes items.
TEST_F(PointerInputControllerTest, ADraggedItemIsOfferedThePlotBehindACritterInFrontOfIt) {
    const engine::Vector3 top(1.0f, 0.6f, -1.0f);
    auto* plot = Box("Plot", top)->AddComponent<TappableView>();
    // The critter spans y = 0.8 to 1.2, just above the plot's top at 0.6, and is wider than the
    // plot, so it is hit first at the tapped point.
    engine::GameObject* critter = Box("Critter", top + engine::Vector3(0.0f, 0.6f, 0.0f), 0,
                                      engine::Vector3(1.4f, 0.4f, 1.4f));
    critter->AddComponent<Clickable>();
    // Installed only after the scene is built and before the press, so the router sees a dragged
    // item from the first frame of this touch.
    DraggingTargets targets(IPointerInputTargets::Installed());
    engine::Input::InjectPointerDown(ScreenOf(top));
    player.RunFrames(1, kFrame);
    // One pixel is enough for the pointer to have moved, while the finger stays over both the
    // critter and the plot.
    engine::Input::InjectPointerMove(ScreenOf(top) + engine::Vector2(1.0f, 0.0f));
    player.RunFrames(1, kFrame);
    ASSERT_FALSE(router->raycastResultList.empty());
    // Confirms the setup: the plot is really hidden behind the critter, so the offer checked below
    // had to skip the first hit.
    ASSERT_EQ(router->raycastResultList.front().gameObject.Get(), critter) << "the critter stands in front";
    ASSERT_FALSE(targets.offered.empty());
    EXPECT_EQ(targets.offered.back().Get(), plot->gameObject());
    engine::Input::InjectPointerUp(0);
    player.RunFrames(2, kFrame);
}

TEST_F(PointerInputControllerTest, HoldingABuildingPicksItOnlyAfterTheWholeHoldWithoutADrag) {
    struct Case {
        const char* name;
        float held;
        float dragPixels;
        bool locked;
        bool longPress;
    };
    // Each of the last three cases holds for 0.8 s, so the drag or the lock is the only thing that
    // can stop the long press in the two that fail.
    const Case cases[] = {
        {"held 0.3 s", 0.3f, 0.0f, false, false},
        {"held 0.8 s", 0.8f, 0.0f, false, true},
        {"dragged before 0.65 s", 0.8f, 120.0f, false, false},
        {"pressed while everything is locked", 0.8f, 0.0f, true, false},
    };
    ASSERT_NE(SpawnOwnFarmer(30, 60), nullptr);
    Record();
    const engine::Vector3 top(-2.0f, 1.0f, 2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* bench = Box("Bench", top);
        // The id is what the router's line for a long press ends in, and the check below looks for
        // it.
        bench->AddComponent<TappableView>()->ObjectId = 77;
        auto* hold = bench->AddComponent<Draggable3D>();
        engine::GameObject* bar = engine::GameObject::Create("Hold arrow");
        // Starts hidden, so a bar found active later was switched on by the hold.
        bar->SetActive(false);
        hold->pickingBar = bar;
        Game::LockManager().LockAll = c.locked;
        engine::Input::InjectPointerDown(ScreenOf(top));
        player.RunFrames(1, kFrame);
        if (c.dragPixels > 0.0f) {
            for (int i = 1; i <= 4; ++i) {
                // Four steps of 30 pixels take about 0.13 s, so the drag is over well before the
                // hold would be complete.
                engine::Input::InjectPointerMove(ScreenOf(top) + engine::Vector2(c.dragPixels * i / 4.0f, 0.0f));
                player.RunFrames(1, kFrame);
            }
        }
        // The cast cuts off a fraction, so 0.3 s becomes about 9 frames and 0.8 s about 24, on top
        // of the frame of the press.
        player.RunFrames(static_cast<int>(c.held / kFrame), kFrame);
        // The bar and the route are both read while the finger is still down, because the release
        // hides the bar and may route a touch of its own.
        const bool indicatorShown = bar->activeSelf();
        const std::string routed = router->LastRoutedTouch() ? router->LastRoutedTouch()->Describe() : "";
        engine::Input::InjectPointerUp(0);
        player.RunFrames(2, kFrame);
        Game::LockManager().LockAll = false;
        EXPECT_EQ(routed == "long press building 77", c.longPress) << routed;
        // The indicator shows from 0.1 s of a still hold on, for a whole hold at most, and
        // goes with an early release.
        EXPECT_EQ(indicatorShown, c.held < Draggable3D::PickTime && !c.locked && c.dragPixels == 0.0f);
        EXPECT_FALSE(bar->activeSelf());
        EXPECT_FALSE(hold->pointerDown);
        engine::Object::DestroyImmediate(bench);
        // The bar is a separate object and not a child of the bench, so it has to be destroyed on
        // its own.
        engine::Object::DestroyImmediate(bar);
    }
}

TEST(RoutedTouchTest, EachRouteReadsAsOneLineOfThePlayersScreen) {
    struct Case {
        RoutedTouch touch;
        const char* line;
    };
    // An object is named by its id, or by its name in quotes when the id is -1. Points show x and
    // z to one decimal and leave out the height, so (3.46, 0.1, -1.04) reads as (3.5, -1.0).
    const Case cases[] = {
        {{RoutedTouch::Kind::Object, engine::Vector3::zero, 1234, "Well"}, "tap object 1234"},
        {{RoutedTouch::Kind::Object, engine::Vector3::zero, -1, "Rock"}, "tap object 'Rock'"},
        {{RoutedTouch::Kind::Ground, engine::Vector3(3.46f, 0.1f, -1.04f)}, "ground (3.5, -1.0)"},
        {{RoutedTouch::Kind::Nothing, engine::Vector3(0.0f, 2.0f, 12.0f)}, "nothing (0.0, 12.0)"},
        {{RoutedTouch::Kind::Ui}, "ui"},
        {{RoutedTouch::Kind::Ui, engine::Vector3::zero, -1, "ShopUi(Clone)/Close"}, "ui ShopUi(Clone)/Close"},
        {{RoutedTouch::Kind::Drag}, "drag"},
        {{RoutedTouch::Kind::DragItem}, "drag item"},
        {{RoutedTouch::Kind::LongPress, engine::Vector3::zero, 55, "Bench"}, "long press building 55"},
        {{RoutedTouch::Kind::Pinch}, "pinch"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.touch.Describe(), c.line);
}

// Whole seconds of idling, frame by frame (30 frames a second).
void Idle(engine::Player& player, float seconds) {
    // The added half rounds to the nearest frame. A float division that lands just below 885 for
    // 29.5 s would otherwise lose one.
    player.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame);
}

TEST_F(PointerInputControllerTest, TheIdleFarmerSitsAfterItsCountdownSleepsAfterTheSecondAndAPressWakesHim) {
    // The idle timer runs only once the tutorial counts as completed; without this line the farmer
    // would stay standing.
    TutorialHacks::HandleIsTutorialCompletedResponse(true);
    FarmerView* me = SpawnOwnFarmer(30, 60);
    ASSERT_NE(me, nullptr);
    Record();
    player.RunFrames(1, kFrame);
    // With the frame before it this makes about 29.5 s, just short of the 30 s mark. The next
    // second crosses it.
    Idle(player, 29.5f);
    EXPECT_EQ(me->State(), ActorState::Idle);
    Idle(player, 1.0f);
    EXPECT_EQ(me->State(), ActorState::Sitting);
    EXPECT_TRUE(router->MadeFarmerSit());
    // The sleep countdown runs from the same last press, so 30 s more.
    Idle(player, 29.0f);
    EXPECT_EQ(me->State(), ActorState::Sitting);
    // Takes the total from about 59.5 to 60.5 s, over the sleep mark of 60.
    Idle(player, 1.0f);
    EXPECT_EQ(me->State(), ActorState::Sleeping);
    EXPECT_TRUE(me->IsSleepFeedbackShown());

    TapOn(engine::Vector3(3.0f, 0.0f, 3.0f));
    EXPECT_FALSE(router->MadeFarmerSleep());
    EXPECT_FALSE(router->MadeFarmerSit());
    EXPECT_FALSE(me->IsSleepFeedbackShown());
    // The press set the timer back to zero, and the three frames of `TapOn` add at most 0.1 s to
    // it.
    EXPECT_LT(router->IdleTime(), 0.2f);
}

TEST_F(PointerInputControllerTest, AFrameThatJumpsOverTheMarkStillSitsTheFarmer) {
    TutorialHacks::HandleIsTutorialCompletedResponse(true);
    FarmerView* me = SpawnOwnFarmer(30, 60);
    ASSERT_NE(me, nullptr);
    player.RunFrames(1, kFrame);
    Idle(player, 29.5f);
    // One frame of 1.2 s: the timer goes from 29.5 to 30.7 without a frame in the 30th second.
    const float longestFrame = engine::Time::maximumDeltaTime();
    // The engine caps the length of a frame, so the cap is raised for the 1.2 s to arrive whole.
    // It is global and is put back before the check.
    engine::Time::SetMaximumDeltaTime(2.0f);
    player.RunFrames(1, 1.2f);
    engine::Time::SetMaximumDeltaTime(longestFrame);
    // Sitting has to follow from the timer having passed 30, not from a frame falling within that
    // second.
    EXPECT_EQ(me->State(), ActorState::Sitting);
}

TEST_F(PointerInputControllerTest, BeforeTheTutorialIsDoneTheFarmerNeverSits) {
    FarmerView* me = SpawnOwnFarmer(2, 4);
    ASSERT_NE(me, nullptr);
    // Longer than both countdowns of 2 and 4 s. The timer still reads zero afterwards: it does not
    // run at all, so finishing the tutorial later would not make him sit at once.
    Idle(player, 6.0f);
    EXPECT_EQ(me->State(), ActorState::Idle);
    EXPECT_EQ(router->IdleTime(), 0.0f);
}

TEST_F(PointerInputControllerTest, TheBackgroundPutsTheFarmerToSleepAndTheReturnWakesHim) {
    FarmerView* me = SpawnOwnFarmer(30, 60);
    ASSERT_NE(me, nullptr);
    player.RunFrames(1, kFrame);
    // The pause is queued and takes effect in the next frame, hence the single frame before the
    // checks.
    engine::Application::QueuePause(true);
    player.RunFrames(1, kFrame);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Game has entered background/paused state"));
    // Neither countdown is near its end and the tutorial is not completed here, so the sleep comes
    // from the pause alone.
    EXPECT_EQ(me->State(), ActorState::Sleeping);
    EXPECT_TRUE(router->MadeFarmerSleep());
    engine::Application::QueuePause(false);
    player.RunFrames(1, kFrame);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Gameplay has resumed"));
    EXPECT_FALSE(router->MadeFarmerSleep());
    EXPECT_FALSE(me->IsSleepFeedbackShown());
}

TEST_F(PointerInputControllerTest, WithoutAnOwnFarmerTheBackgroundChangesNothing) {
    engine::Application::QueuePause(true);
    player.RunFrames(1, kFrame);
    EXPECT_FALSE(router->MadeFarmerSleep());
    // The log line belongs to putting the farmer to sleep, so it is missing too when there is no
    // farmer.
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "Game has entered background/paused state"));
    // The application is brought back from its pause, so that the next test does not begin in the
    // background.
    engine::Application::QueuePause(false);
    player.RunFrames(1, kFrame);
}

}  // namespace
}  // namespace tolvan
