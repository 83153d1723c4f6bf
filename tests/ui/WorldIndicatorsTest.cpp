// Interface elements tied to world objects: the progress bar over a worked object and the
// name plate over another player's farmer.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "avatars/FarmerView.h"
#include "buildings/ToolBelt.h"
#include "core/Game.h"
#include "engine/UiTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/ui/Slider.h"
#include "production/IHarvestable.h"
#include "production/InteractionProcedure.h"
#include "ui/bubbles/InteractionProgressBar.h"
#include "ui/bubbles/NamePlateUi.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"
#include "world/records/ToolDesc.h"
#include "support/TestIsolation.h"

namespace tolvan::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// The two numbers are different keys: the tool belt maps a tool type to a desc id, and the design
// data maps that id to the record with the icon. Mixing them up would make the lookup in the
// owned-tool test fail.
constexpr int32_t kAxe = 7001;
constexpr int32_t kAxeType = 2;

// Stands in for a worked object: its position follows its transform, so moving or destroying the
// game object is what the bar gets to see.
class Tree : public engine::Component, public IHarvestable {
public:
    Vector3 Position() const override { return transform()->position(); }
    std::optional<int32_t> ToolType() const override { return toolType; }
    // Empty means the object asks for no tool, which is what the progress tests use; the tool
    // tests set a type before the bar is initialised.
    std::optional<int32_t> toolType;
};

// The name plate follows different rules in an adventure and on a farm. The two flags are
// independent, so a farm test has to clear one and set the other.
class AdventureView : public SceneView {
public:
    bool IsAdventure() const override { return adventure; }
    bool IsAnyFarm() const override { return farm; }
    bool adventure = true;
    bool farm = false;
};

// Keeps the design data for the whole suite but gives every test its own camera and an empty tool
// belt. The name plate fixture derives from it, so that suite runs the same static set-up and
// teardown again for itself.
class WorldIndicatorsTest : public engine::testing::UiTest {
protected:
    // The front end and the rest of the process-wide state the suite set up go with it.
    static void TearDownTestSuite() { tolvan::testing::TestIsolation::ResetProcessState(); }
    static void SetUpTestSuite() {
        auto axe = std::make_shared<ToolDesc>();
        axe->id = kAxe;
        axe->Icon = std::make_shared<engine::Sprite>();
        FrontEnd::Create(std::make_shared<VisualDB>()).DesignDB().Register(axe);
    }
    void SetUp() override {
        UiTest::SetUp();
        // The camera stays at its default pose at the origin, so a point straight ahead such as
        // (0, 0, 10) falls in the middle of the view. The expected screen positions rest on that.
        engine::GameObject* eye = engine::GameObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
        // The belt is shared by the whole process. Without this reset an axe handed out by one
        // test would still be there in the test that expects no matching tool.
        Game::ToolBelt() = ToolBelt();
    }
    void TearDown() override {
        Game::GameLevel() = {};
        UiTest::TearDown();
    }

    // Wires the bar by hand while its root is inactive and activates it last, so the component
    // doesn't come to life with its references still empty.
    InteractionProgressBar* MakeBar() {
        engine::GameObject* root = Place("Bar", canvasObject, Vector2(100, 100), Vector2(120, 20));
        root->SetActive(false);
        auto* bar = root->AddComponent<InteractionProgressBar>();
        bar->backer = Place("Backer", root, Vector2(0, 0), Vector2(20, 20));
        bar->toolContainer = Place("Tool", root, Vector2(0, 0), Vector2(20, 20));
        bar->toolImage = bar->toolContainer->AddComponent<engine::Image>();
        bar->progressBarBackground = Place("Background", root, Vector2(0, 0), Vector2(120, 20));
        bar->progressBarBackground->AddComponent<engine::Image>();
        bar->progressSlider = root->AddComponent<engine::Slider>();
        root->SetActive(true);
        return bar;
    }
    // Also fills the procedure member, so call it before passing that member to Init. The
    // procedure sits on the tree's own object and shares its lifetime.
    Tree* MakeTree(std::optional<int32_t> toolType) {
        engine::GameObject* object = engine::GameObject::Create("Tree");
        object->transform()->SetPosition(Vector3(0, -2, 10));
        auto* tree = object->AddComponent<Tree>();
        tree->toolType = toolType;
        procedure = object->AddComponent<InteractionProcedure>();
        procedure->interactiveObj = tree;
        return tree;
    }

    engine::Camera* camera = nullptr;
    // Null until MakeTree runs; the hiding test makes no tree and does not use it.
    InteractionProcedure* procedure = nullptr;
};

TEST_F(WorldIndicatorsTest, ABarWithoutAMatchingToolShowsTheBacker) {
    Tree* tree = MakeTree(kAxeType);
    InteractionProgressBar* bar = MakeBar();
    bar->Init(procedure, tree, InteractionProgressBar::InteractionMode::Solo);
    EXPECT_TRUE(bar->backer->activeSelf());
    EXPECT_FALSE(bar->toolContainer->activeSelf());
}

TEST_F(WorldIndicatorsTest, ABarForAnOwnedToolShowsItsIcon) {
    // Has to come before Init: the expectations follow without a frame in between, so the bar
    // picks its tool during that call. Type 2 leads to id 7001, and that id to the icon.
    Game::ToolBelt().UpdateToolList({{kAxeType, kAxe}});
    Tree* tree = MakeTree(kAxeType);
    InteractionProgressBar* bar = MakeBar();
    bar->Init(procedure, tree, InteractionProgressBar::InteractionMode::Solo);
    EXPECT_FALSE(bar->backer->activeSelf());
    EXPECT_TRUE(bar->toolContainer->activeSelf());
    EXPECT_EQ(bar->toolImage->sprite(), FrontEnd::Instance()->DesignDB().GetById<ToolDesc>(kAxe)->Icon);
}

// The slider holds what is left, one minus the progress: 0.25 done gives 0.75 as soon as Init
// returns, while the change to 0.5 needs a frame to arrive.
TEST_F(WorldIndicatorsTest, TheBarEmptiesAsTheWorkAdvancesAndFloatsOverTheObject) {
    Tree* tree = MakeTree(std::nullopt);
    InteractionProgressBar* bar = MakeBar();
    procedure->Stats.Progress = 0.25f;
    bar->Init(procedure, tree, InteractionProgressBar::InteractionMode::Solo);
    EXPECT_FLOAT_EQ(bar->progressSlider->value(), 0.75f);
    procedure->Stats.Progress = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(bar->progressSlider->value(), 0.5f);
    // Two units above the object is the middle of the view.
    const Vector3 at = bar->transform()->position();
    EXPECT_NEAR(at.x, 960, 0.5f);
    EXPECT_NEAR(at.y, 540, 0.5f);
}

TEST_F(WorldIndicatorsTest, ABarWhoseObjectIsGoneStaysButKeepsUpdating) {
    Tree* tree = MakeTree(std::nullopt);
    InteractionProgressBar* bar = MakeBar();
    bar->Init(procedure, tree, InteractionProgressBar::InteractionMode::Solo);
    Step();
    const Vector3 before = bar->transform()->position();
    // The procedure outlives the object it timed here, as when only the view was removed.
    engine::GameObject* keeper = engine::GameObject::Create("Keeper");
    // MakeTree's procedure would be destroyed along with the tree, so a second object carries one
    // that survives and can still report progress.
    auto* kept = keeper->AddComponent<InteractionProcedure>();
    kept->Stats.Progress = 0.9f;
    bar->Init(kept, tree, InteractionProgressBar::InteractionMode::Solo);
    engine::Object::Destroy(tree->gameObject());
    Step();
    // Moving the camera would shift the bar on screen if it were still projecting a world
    // position, so an unchanged position shows that following has stopped.
    camera->transform()->SetPosition(Vector3(5, 0, 0));
    Step();
    EXPECT_EQ(bar->transform()->position(), before) << "no object to follow";
    // The progress of 0.9 leaves 0.1; the tolerance absorbs the rounding of the float subtraction.
    EXPECT_NEAR(bar->progressSlider->value(), 0.1f, 1e-5f);
}

TEST_F(WorldIndicatorsTest, HidingMakesEveryImageTransparentAndRemovingTakesTwoSeconds) {
    InteractionProgressBar* bar = MakeBar();
    bar->HideProgressBar();
    EXPECT_EQ(bar->toolImage->color(), engine::Color(0, 0, 0, 0));
    EXPECT_FALSE(bar->progressBarBackground->activeSelf());
    // A handle turns false when its object is destroyed, so it can be tested after the removal,
    // where a raw pointer would dangle.
    const engine::Handle<engine::GameObject> object(bar->gameObject());
    bar->RemoveGracefully();
    for (int i = 0; i < 19; ++i) Step(0.1);
    EXPECT_TRUE(object) << "still there after 1.9 s";
    // Runs on to 2.2 seconds rather than exactly 2.0, so neither rounding in the summed steps nor
    // a destruction at the end of a frame decides the result.
    for (int i = 0; i < 3; ++i) Step(0.1);
    EXPECT_FALSE(object);
}

// Invisible → Shown on "TriggerStart"; Shown → Invisible on "TriggerEnd".
const char* kPlateController = R"({
  "name": "Plate",
  "parameters": [{"name": "TriggerStart", "type": "Trigger"}, {"name": "TriggerEnd", "type": "Trigger"},
                 {"name": "stay", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Invisible",
    "states": [{"name": "Invisible"}, {"name": "Shown"}],
    "transitions": [
      {"from": "Invisible", "to": "Shown", "conditions": [{"parameter": "TriggerStart", "mode": "If"}]},
      {"from": "Shown", "to": "Invisible", "conditions": [{"parameter": "TriggerEnd", "mode": "If"}]}]}]
})";

// Adds a scene and a plate driven by a small two-state controller. Canvas and animator state are
// checked separately, because a plate can switch its canvas without playing the animation.
class NamePlateTest : public WorldIndicatorsTest {
protected:
    void SetUp() override {
        WorldIndicatorsTest::SetUp();
        scene = engine::GameObject::Create("Scene")->AddComponent<AdventureView>();
        Game::GameLevel() = scene;
        engine::GameObject* root = engine::GameObject::CreateWithRectTransform("Plate");
        root->SetActive(false);
        root->AddComponent<engine::Canvas>();
        animator = root->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(
            engine::AnimatorController::FromJson(nlohmann::json::parse(kPlateController)));
        plate = root->AddComponent<NamePlateUi>();
        plate->animator = animator;
        root->SetActive(true);
    }
    // Runs two frames after the move, leaving time for the plate to react and for the animator to
    // take the transition before the caller checks.
    void WalkTo(const Vector3& where) {
        plate->transform()->SetPosition(where);
        Step();
        Step();
    }
    bool Shown() const { return animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"); }

    AdventureView* scene = nullptr;
    engine::Animator* animator = nullptr;
    NamePlateUi* plate = nullptr;
};

TEST_F(NamePlateTest, APlateStartsHiddenAndTakesNameAndLevel) {
    EXPECT_FALSE(plate->canvasEnabled());
    plate->SetName("Alva");
    plate->SetLevel(5);
    EXPECT_EQ(plate->currentLevel(), 5);
}

// Walks to the very spot where the next test's level 5 plate appears, so the level left unset is
// what keeps this one hidden.
TEST_F(NamePlateTest, InAnAdventureALevelZeroPlateNeverToggles) {
    WalkTo(Vector3(0, 0, 10));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(plate->canvasEnabled());
}

TEST_F(NamePlateTest, InAnAdventureThePlateShowsWhenTheFarmerWalksIntoTheMiddleOfTheView) {
    plate->SetLevel(5);
    // At 100 to the side and 10 ahead the direction is about 84 degrees off the camera's axis,
    // well outside the view.
    WalkTo(Vector3(100, 0, 10));  // far off to the side
    EXPECT_FALSE(Shown());
    WalkTo(Vector3(0, 0, 10));
    EXPECT_TRUE(plate->canvasEnabled());
    EXPECT_TRUE(Shown());
}

// Neither a level nor a walk is given here, so the conditions that hold a plate back in an
// adventure do not apply on a farm.
TEST_F(NamePlateTest, OnAFarmAnotherPlayersPlateIsShownAndStays) {
    scene->adventure = false;
    scene->farm = true;
    auto* other = engine::GameObject::Create("Farmer")->AddComponent<FarmerView>();
    other->PlayerId = 42;
    plate->SetFarmer(other);
    Step();
    EXPECT_TRUE(plate->canvasEnabled());
    EXPECT_TRUE(Shown());
}

TEST_F(NamePlateTest, SkippingTheAnimationSwitchesOnlyTheCanvas) {
    plate->SetVisible(true, true);
    EXPECT_TRUE(plate->canvasEnabled());
    plate->SetVisible(false, true);
    EXPECT_FALSE(plate->canvasEnabled());
    // A start trigger left pending by the calls above would move the animator to Shown in this
    // frame.
    Step();
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace tolvan::testing
