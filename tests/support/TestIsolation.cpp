#include "support/TestIsolation.h"

#include <memory>

#include "core/Flag.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Handle.h"
#include "services/analytics/ABTestFlags.h"
#include "services/analytics/Tracking.h"
#include "tutorial/TutorialHacks.h"
#include "ui/screens/LoadingScreenUi.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewFactory.h"

namespace tolvan::testing {

namespace {

// The registry's references to the current scene's objects: a case's scene is gone when
// the case ends, and a handle to it must not make the next case think it is still there.
void ForgetTheScene() {
    Game::Me() = {};
    Game::PlayersInScene().clear();
    Game::ObstaclesInScene().clear();
    Game::ViewsInScene().clear();
    Game::GameLevel() = {};
    Game::LevelController() = {};
    Game::CameraController() = {};
    Game::PointerInputController() = {};
    Game::NavMeshHelper().reset();
    Game::UI() = {};
    Game::AudioDirector() = {};
    // The readiness flags of the last scene change: the next case's first travel is a first
    // load again.
    Game::IsSceneLoaded().Unset();
    Game::IsSceneSyncCompleted().Unset();
    Game::IsLoadingScreenDestroyed().Unset();
    Game::IsMeSet().Unset();
}

}  // namespace

void TestIsolation::ResetProcessState() {
    ForgetTheScene();
    // Rebuilt models read their settings from an empty store, never from an earlier case's.
    engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
    // The dispatcher and its handlers go before the models they hand messages to.
    FrontEnd::Destroy();
    Game::RebuildManagers();
    AssetManager& assets = AssetManager::Instance();
    assets.ClearBundles();
    assets.ResetStages();
    Tracking::Reset();
    ABTestFlags::Reset();
    TutorialHacks::Reset();
    LoadingScreenUi::ForgetReportedProblem();
    ObjViewFactory::ForgetReportedViewClasses();
}

}  // namespace tolvan::testing
