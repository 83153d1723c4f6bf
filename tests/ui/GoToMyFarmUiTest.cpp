// The head-up display's return button: where a tap takes the player from each kind of scene,
// and that it takes taps only once the scene has synchronised.

#include "ui/hud/GoToMyFarmUi.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/Account.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "support/LogCapture.h"
#include "support/RecordingTravel.h"
#include "support/TestIsolation.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/HudButtonTypes.h"
#include "ui/kernel/TolvanButton.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/AdventureView.h"
#include "world/views/FarmView.h"

namespace tolvan {
namespace {

// Each test puts a scene view in as the current level, builds the return button and clicks it.
// Trips are not made but counted by a recording travel object, which keeps trips home apart from
// trips to a friend's farm. Two things besides the scene decide the result: the player id set in
// SetUp, which tells own scenes from a friend's, and the sync flag, without which a tap is
// ignored.
constexpr int64_t Me = 1;
constexpr int64_t Friend = 9;

class GoToMyFarmUiTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterHudButtonTypes();
        Game::Account().MyPlayerId = Me;
        Game::InstallTravel(&travel);
    }
    void TearDown() override {
        // The travel object is a member of the fixture, so the game must let go of its pointer
        // before the fixture is destroyed.
        Game::InstallTravel(nullptr);
        Game::GameLevel() = {};
        Game::IsSceneSyncCompleted().Unset();
        Game::Account().MyPlayerId = 0;
        EngineTest::TearDown();
    }
    template <class View>
    View* Scene(int32_t group, int64_t owner = Me) {
        auto* view = engine::GameObject::Create("Scene")->AddComponent<View>();
        view->SceneGroupDesc_ = std::make_shared<SceneGroupDesc>();
        view->SceneGroupDesc_->id = group;
        // Checked at compile time, so a view without an OwnerId can still use this helper; for
        // such views the owner argument has no effect.
        if constexpr (std::is_same_v<View, FarmView>) view->OwnerId = owner;
        Game::GameLevel() = view;
        return view;
    }
    GoToMyFarmUi* Button() {
        engine::GameObject* root = engine::GameObject::Create("Home");
        engine::GameObject* child = engine::GameObject::Create("Button", root->transform());
        auto* tap = child->AddComponent<TolvanButton>();
        // The root is inactive while the component is added and wired, so farmButton is already
        // set when the object becomes active.
        root->SetActive(false);
        auto* home = root->AddComponent<GoToMyFarmUi>();
        home->farmButton = tap;
        root->SetActive(true);
        return home;
    }
    void Tap(GoToMyFarmUi* home) {
        Step(1.1);
        engine::PointerEventData click;
        // The click goes straight to the button, so no pointer position or hit test is involved.
        home->farmButton->OnPointerClick(click);
    }
    testing::RecordingTravel travel;
};

TEST_F(GoToMyFarmUiTest, ATapGoesHomeOrToTheFriendsFarmFromTheFriendsHouse) {
    struct Row {
        const char* name;
        int32_t group;
        int64_t owner;
        bool adventure;
        int farmTrips;
        std::vector<int64_t> friendFarms;
    };
    // Group 210019 appears with both owners: the player's own leads home, the friend's leads to
    // farm 9. The last row expects no trip of either kind.
    const Row rows[] = {
        {"own farm", 210001, Me, false, 1, {}},
        {"friend's farm", 210001, Friend, false, 1, {}},
        {"own house", 210019, Me, false, 1, {}},
        {"friend's house", 210019, Friend, false, 0, {Friend}},
        {"the stand-in friend's farm", 210018, 0, true, 1, {}},
        {"another adventure", 210006, 0, true, 0, {}},
    };
    Game::IsSceneSyncCompleted().Set();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Assigning a fresh value resets the counts while the installed pointer stays valid,
        // because the object itself stays in place.
        travel = testing::RecordingTravel();
        if (row.adventure) Scene<AdventureView>(row.group);
        else Scene<FarmView>(row.group, row.owner);
        GoToMyFarmUi* home = Button();
        Tap(home);
        EXPECT_EQ(travel.farmTrips, row.farmTrips);
        EXPECT_EQ(travel.friendFarms, row.friendFarms);
        // One button at a time, as the HUD has: the tutorial knows it by one name.
        engine::Object::DestroyImmediate(home->gameObject());
    }
}

TEST_F(GoToMyFarmUiTest, TapsCountOnlyOnceTheSceneHasSynchronisedAndNeedAScene) {
    Scene<FarmView>(210001, Friend);
    GoToMyFarmUi* home = Button();
    EXPECT_EQ(Game::TutorialManager().UiRegistry.GetElementByIdentifier("HUD.ReturnToFarmButton"), home->gameObject());
    // The flag is still unset, so this tap must leave the count at 0.
    Tap(home);
    EXPECT_EQ(travel.farmTrips, 0);
    Game::IsSceneSyncCompleted().Set();
    // The same button works once the flag is set, so it need not be rebuilt after the sync.
    Tap(home);
    EXPECT_EQ(travel.farmTrips, 1);

    tolvan::testing::LogCapture log;
    Game::GameLevel() = {};
    // Called directly rather than through a tap, to reach the check for a missing scene.
    home->OnFarmButtonClicked();
    EXPECT_TRUE(log.AnyContains("FarmButton: Could not leave scene, Game.GameLevel is null"));
    engine::Object::Destroy(home->gameObject());
    // Destroy is only complete after a frame, and by then the tutorial's registry must have
    // dropped the button's name.
    Step();
    EXPECT_EQ(Game::TutorialManager().UiRegistry.GetElementByIdentifier("HUD.ReturnToFarmButton"), nullptr);
}

}  // namespace
}  // namespace tolvan
