/*
 * Drives the screen from event bus messages and from the ends of its two transitions. Start
 * subscribes; the end of the opening transition runs the action stored through
 * SetStartingTransitionAction, at most once. From then on, callers and the download events feed
 * weighted progress to the calculator, and its total goes to the slider and the text. The first
 * leave event starts the outro one frame later, and the end of the outro unsubscribes, announces
 * the screen's end and destroys the game object. The flags startActionCalled, subscribed and
 * leaving keep these steps from running twice.
 */
#include "core/IntroScreenUi.h"

#include <cmath>

#include "core/EventBus.h"
#include "core/Game.h"
#include "core/Loca.h"
#include "core/TolvanEvent.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "world/AssetStage.h"

namespace tolvan {

// The two method names are the strings by which an animation event reaches the handlers, so a
// rename here must be matched in the animations. The static flag makes repeated calls harmless to
// the registry.
void IntroScreenUi::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<IntroScreenUi>("Tolvan.IntroScreenUi")
        .Method("OnStartTransitionFinished", &IntroScreenUi::OnStartTransitionFinished)
        .Method("OnEndTransitionFinished", &IntroScreenUi::OnEndTransitionFinished);
}

// The animator handle may stay empty; Start and OnLeave test it to choose between waiting for a
// transition and finishing it directly. Both texts are blanked so that nothing left in the
// template shows before the first message.
void IntroScreenUi::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    startActionCalled = false;
    if (loadingBarMessageText) loadingBarMessageText->SetText("");
    if (helpMessageText) helpMessageText->SetText("");
}

void IntroScreenUi::Start() {
    EventBus& bus = Game::EventBus();
    bus.Subscribe(TolvanEvent::AssetManagerRequiredStageSet, EventHandler(this, &IntroScreenUi::OnDownloadStarted));
    bus.Subscribe(TolvanEvent::AssetManagerStageLoaded, EventHandler(this, &IntroScreenUi::OnStageLoaded));
    bus.Subscribe(TolvanEvent::SceneSynced, EventHandler(this, &IntroScreenUi::OnLeave));
    bus.Subscribe(TolvanEvent::CharacterCreationOpened, EventHandler(this, &IntroScreenUi::OnLeave));
    bus.Subscribe(TolvanEvent::ClientNewerRedirect, EventHandler(this, &IntroScreenUi::OnRedirect));
    subscribed = true;
    // Without an animation there is no opening transition to wait for.
    if (!animator) OnStartTransitionFinished();
}

void IntroScreenUi::OnDestroy() { UnsubscribeAll(); }

// Called from both OnEndTransitionFinished and OnDestroy, so the flag lets only the first call
// reach the bus. Each pair here must match one in Start.
void IntroScreenUi::UnsubscribeAll() {
    if (!subscribed) return;
    subscribed = false;
    EventBus& bus = Game::EventBus();
    bus.Unsubscribe(TolvanEvent::AssetManagerRequiredStageSet, EventHandler(this, &IntroScreenUi::OnDownloadStarted));
    bus.Unsubscribe(TolvanEvent::AssetManagerStageLoaded, EventHandler(this, &IntroScreenUi::OnStageLoaded));
    bus.Unsubscribe(TolvanEvent::SceneSynced, EventHandler(this, &IntroScreenUi::OnLeave));
    bus.Unsubscribe(TolvanEvent::CharacterCreationOpened, EventHandler(this, &IntroScreenUi::OnLeave));
    bus.Unsubscribe(TolvanEvent::ClientNewerRedirect, EventHandler(this, &IntroScreenUi::OnRedirect));
}

void IntroScreenUi::SetEnabled() { gameObject()->SetActive(true); }
void IntroScreenUi::SetDisabled() { gameObject()->SetActive(false); }

void IntroScreenUi::SetLoadingBarMessage(const std::string& message) {
    if (loadingBarMessageText) loadingBarMessageText->SetText(message);
}

// Starts from a fresh calculator, so labels and progress from an earlier registration are gone.
// Register the labels before reporting progress on them.
void IntroScreenUi::RegisterProgressItems(const std::vector<std::pair<std::string, float>>& progressLabels) {
    progressCalculator = ProgressCalculator();
    for (const auto& [label, weight] : progressLabels) progressCalculator.RegisterProgressLabel(label, weight);
}

// An exception from the calculator is logged and leaves the bar and the text as they were.
// Otherwise the overall total, not the label's own progress, is shown: a total of 0.456 becomes
// 45.6, rounds to 46 and is appended as " 46%". Since it is appended to the text already there,
// set the message first.
void IntroScreenUi::SetLoadingBarProgress(const std::string& label, float progress) {
    try {
        progressCalculator.SetProgress(label, progress);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("IntroScreenUi: ") + e.what());
        return;
    }
    const float total = progressCalculator.GetProgress();
    if (loadingBarProgressSlider) loadingBarProgressSlider->SetValue(total);
    if (loadingBarMessageText) {
        loadingBarMessageText->SetText(loadingBarMessageText->text() + " " +
                                       std::to_string(static_cast<int>(std::lround(total * 100.0f))) + "%");
    }
}

void IntroScreenUi::OnStartTransitionFinished() {
    // With no action stored this returns without setting startActionCalled, so a later call can
    // still run an action set in the meantime.
    if (startActionCalled || !startingTransitionAction) return;
    engine::Debug::Log("IntroScreenUi: Calling starting transition!");
    startActionCalled = true;
    // Copy: the action may replace the stored one.
    std::function<void()> action = startingTransitionAction;
    action();
}

void IntroScreenUi::OnDownloadStarted(const EventPayload&) {
    SetLoadingBarMessage(Loca::GetExternal("intro_screen.message.checkingassets"));
    SetLoadingBarProgress("CheckingAssets", 1.0f);
    assetBundleDownloadStartTime = engine::Time::realtimeSinceStartupAsDouble();
}

void IntroScreenUi::OnStageLoaded(const EventPayload& data) {
    const AssetStage* stage = data.As<AssetStage>();
    engine::Debug::Log("Downloaded all required assetbundles for stage: " +
                       (stage ? AssetStageName(*stage) : std::string("?")));
    // Only the first loaded stage is handled; later ones no longer reach this handler.
    Game::EventBus().Unsubscribe(TolvanEvent::AssetManagerStageLoaded,
                                 EventHandler(this, &IntroScreenUi::OnStageLoaded));
    SetLoadingBarMessage(Loca::GetExternal("intro_screen.message.connected"));
    SetLoadingBarProgress("Connected", 0.0f);
}

void IntroScreenUi::OnRedirect(const EventPayload&) {
    if (stagingMarker) stagingMarker->SetActive(true);
}

void IntroScreenUi::OnLeave(const EventPayload&) {
    // Either SceneSynced or CharacterCreationOpened can get here; whichever comes first starts the
    // outro and the other is ignored.
    if (leaving) return;
    leaving = true;
    EventBus& bus = Game::EventBus();
    bus.Unsubscribe(TolvanEvent::SceneSynced, EventHandler(this, &IntroScreenUi::OnLeave));
    bus.Unsubscribe(TolvanEvent::CharacterCreationOpened, EventHandler(this, &IntroScreenUi::OnLeave));
    bus.Unsubscribe(TolvanEvent::ClientNewerRedirect, EventHandler(this, &IntroScreenUi::OnRedirect));
    // The screen is passed as a parameter instead of captured: the coroutine frame keeps a copy of
    // its parameters, while captures would vanish with the temporary lambda at the first
    // suspension.
    StartCoroutine([](IntroScreenUi* self) -> engine::Routine {
        co_await engine::NextFrame{};
        if (self->animator) {
            self->animator->SetTrigger("TransitionIn");
        } else {
            self->OnEndTransitionFinished();
        }
    }(this));
}

// Reached from the animation's end or directly from OnLeave. The handlers come off the bus before
// the post, so nothing that the announcement sets off calls back into a screen about to be
// destroyed.
void IntroScreenUi::OnEndTransitionFinished() {
    UnsubscribeAll();
    Game::EventBus().Post(TolvanEvent::IntroScreenDestroyed);
    engine::Object::Destroy(gameObject());
}

}  // namespace tolvan
