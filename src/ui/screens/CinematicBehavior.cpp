/*
 * Handles the skip gesture of the intro film and the handover to the character selection. Update
 * times a held press and, once it is long enough, sets the skip trigger on the animator a single
 * time. When the UI is disabled, OnDisableUi schedules the character setup and the unloading of
 * the film's scene for a frame later.
 */
#include "ui/screens/CinematicBehavior.h"

#include "core/Game.h"
#include "core/IDelayedActions.h"
#include "engine/app/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "net/SystemMessageHandlers.h"
#include "services/analytics/Tracking.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

constexpr const char* kFunnelStepType = "intro";

}  // namespace

void CinematicBehavior::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<CinematicBehavior>("Tolvan.CinematicBehavior")
        .Field("animator", &CinematicBehavior::animator)
        .Field("onSkipTrigger", &CinematicBehavior::onSkipTrigger)
        .Field("skipPressDuration", &CinematicBehavior::skipPressDuration)
        .Field("skipContainer", &CinematicBehavior::skipContainer)
        .Field("keyToPress", &CinematicBehavior::keyToPress);
}

void CinematicBehavior::Start() {
    Tracking::TrackFunnel("IntroOpened", kFunnelStepType);
    engine::UiPresenter::Notice("intro film: plays (a held touch skips it)");
}

void CinematicBehavior::Update() {
    // Each new press restarts the timer, so several short taps never add up to a skip. The hint
    // appears at the first press and is not hidden again here.
    if (engine::Input::GetMouseButtonDown(keyToPress)) {
        if (engine::GameObject* hint = skipContainer.Get()) hint->SetActive(true);
        canBeSkipped = true;
        lastTimeKeyPressed = engine::Time::realtimeSinceStartup();
    }
    if (!engine::Input::GetMouseButton(keyToPress)) return;
    // With the default of 0.2 seconds, a press at 10.0 skips in the first frame after 10.2,
    // provided it is still held.
    if (engine::Time::realtimeSinceStartup() <= lastTimeKeyPressed + skipPressDuration) return;
    // canBeSkipped demands a press that began while this component was updating; a touch already
    // held when the film opens does not count. isSkipped keeps the trigger and the tracking to one
    // time, although the button stays down for more frames.
    if (!canBeSkipped || isSkipped) return;
    isSkipped = true;
    if (engine::Animator* film = animator.Get()) film->SetTrigger(onSkipTrigger);
    Tracking::TrackFunnel("IntroSkipped", kFunnelStepType);
    engine::UiPresenter::Notice("intro film: skipped");
}

void CinematicBehavior::OnDisableUi() {
    if (!Game::UI()) return;
    FrontEnd* frontEnd = FrontEnd::Instance();
    const std::string scene = frontEnd != nullptr ? frontEnd->VisualDB().StartCinematicSceneName : std::string();
    // Without a front end the name stays empty. The handover happens only while the film's scene
    // is really loaded.
    if (scene.empty() || !engine::SceneManager::IsSceneLoaded(scene)) return;
    engine::UiPresenter::Notice("intro film: over, the character selection comes");
    // The action captures the scene name and not this, since the component may be gone when it
    // runs a frame later.
    IDelayedActions::AfterFramesOrNow(
        "CinematicBehavior",
        [scene] {
            // The hook is read when the action runs, not when it is scheduled. The scene is
            // unloaded after the setup, and also when no hook is set.
            if (const auto& setup = SystemMessageHandlers::Hooks().SetupCharacterCreationUi) setup();
            else engine::Debug::LogError("CinematicBehavior: nothing sets up the character selection");
            engine::SceneManager::UnloadSceneAsync(scene);
        },
        1, false);
}

}  // namespace tolvan
