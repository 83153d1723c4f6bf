/*
 * Drives the loading screen from its opening transition to its own removal. Awake prepares the
 * texts and hints, and Start subscribes to the event bus; asset events then feed the message and
 * the progress bar, and the first leave event schedules the outro. The outro ends in
 * OnEndTransitionFinished, which posts IntroScreenDestroyed and destroys the object. Three flags
 * record which groups of listeners are live, so the unsubscribe methods can be called repeatedly.
 */
#include "ui/screens/IntroScreenUi.h"

#include <cmath>

#include "core/anim/AnimHashes.h"
#include "core/events/AssetBundleDownloadProgressData.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/HintMessageHelper.h"
#include "core/loca/Loca.h"
#include "core/events/TolvanEvent.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "services/analytics/Tracking.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AssetStage.h"

namespace tolvan {

// The two transition methods are registered by name along with the fields. This class calls them
// directly only when it has no animator to wait for, or none that is active.
void IntroScreenUi::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<IntroScreenUi>("Tolvan.IntroScreenUi")
        .Field("textDisplayTimeSeconds", &IntroScreenUi::textDisplayTimeSeconds)
        .Field("textFadeTime", &IntroScreenUi::textFadeTime)
        .Field("loadingBarProgressSlider", &IntroScreenUi::loadingBarProgressSlider)
        .Field("loadingBarMessageText", &IntroScreenUi::loadingBarMessageText)
        .Field("helpMessageText", &IntroScreenUi::helpMessageText)
        .Field("nextTextTrigger", &IntroScreenUi::nextTextTrigger)
        .Field("textFadeCanvasGroup", &IntroScreenUi::textFadeCanvasGroup)
        .Field("locaKeyPrefix", &IntroScreenUi::locaKeyPrefix)
        .Field("hintMessageCount", &IntroScreenUi::hintMessageCount)
        .Field("stagingMarker", &IntroScreenUi::stagingMarker)
        .Method("OnStartTransitionFinished", &IntroScreenUi::OnStartTransitionFinished)
        .Method("OnEndTransitionFinished", &IntroScreenUi::OnEndTransitionFinished);
}

void IntroScreenUi::Awake() {
    // Fetched here because Start decides by it whether there is an opening transition.
    animator = gameObject()->GetComponent<engine::Animator>();
    startActionCalled = false;
    // The tap callback holds a handle, so a tap after the screen is destroyed does nothing.
    HintMessageHelper::ListenForTap(nextTextTrigger.Get(), [self = engine::Handle<IntroScreenUi>(this)] {
        if (self) self->ShowRandomHint();
    });
    // Both texts are emptied before the first hint is requested; the other way round, the clearing
    // could wipe that hint.
    if (loadingBarMessageText) loadingBarMessageText->SetText("");
    if (helpMessageText) helpMessageText->SetText("");
    ShowRandomHint();
}

void IntroScreenUi::Start() {
    EventBus& bus = Game::EventBus();
    bus.Listen<TolvanEvent::AssetManagerRequiredStageSet>(this, &IntroScreenUi::OnDownloadStarted);
    // Each flag covers the listeners registered just before it. The groups are separate because
    // they end at different times: progress when a stage is loaded, leaving at the first leave
    // event, and the download start with the screen itself.
    downloadStartedSubscribed = true;
    bus.Listen<TolvanEvent::AssetDownloaderDownloadProgress>(this, &IntroScreenUi::OnDownloadUpdate);
    bus.Listen<TolvanEvent::AssetManagerStageLoaded>(this, &IntroScreenUi::OnStageLoaded);
    downloadProgressSubscribed = true;
    bus.Listen<TolvanEvent::SceneSynced>(this, &IntroScreenUi::OnLeave);
    bus.Listen<TolvanEvent::CharacterCreationOpened>(this, &IntroScreenUi::OnLeave);
    bus.Listen<TolvanEvent::ClientNewerRedirect>(this, &IntroScreenUi::OnRedirect);
    leaveSubscribed = true;
    // Without an animation there is no opening transition to wait for.
    if (!animator) OnStartTransitionFinished();
}

void IntroScreenUi::Update() {
    // With a textStartTime of 12 and a display time of 5 seconds, the next hint is due in the
    // first frame after 17.
    if (engine::Time::time() > textStartTime + textDisplayTimeSeconds) ShowRandomHint();
}

// Covers a screen destroyed without its outro. After OnEndTransitionFinished the flags are already
// false and these calls return at once.
void IntroScreenUi::OnDestroy() {
    UnsubscribeDownloadStarted();
    UnsubscribeDownloadProgress();
    UnsubscribeLeave();
}

void IntroScreenUi::ShowRandomHint() {
    // An empty key prefix turns the hints off.
    if (locaKeyPrefix.empty()) return;
    HintMessageHelper::ShowRandomMessage(helpMessageText.Get(), textFadeCanvasGroup.Get(), textFadeTime, locaKeyPrefix,
                                         hintMessageCount, textStartTime);
}

void IntroScreenUi::UnsubscribeDownloadStarted() {
    // Clearing the flag together with the listener turns a repeated call into a no-op; the two
    // methods below work the same way.
    if (!downloadStartedSubscribed) return;
    downloadStartedSubscribed = false;
    Game::EventBus().Unlisten<TolvanEvent::AssetManagerRequiredStageSet>(this, &IntroScreenUi::OnDownloadStarted);
}

void IntroScreenUi::UnsubscribeDownloadProgress() {
    if (!downloadProgressSubscribed) return;
    downloadProgressSubscribed = false;
    EventBus& bus = Game::EventBus();
    bus.Unlisten<TolvanEvent::AssetDownloaderDownloadProgress>(this, &IntroScreenUi::OnDownloadUpdate);
    bus.Unlisten<TolvanEvent::AssetManagerStageLoaded>(this, &IntroScreenUi::OnStageLoaded);
}

void IntroScreenUi::UnsubscribeLeave() {
    if (!leaveSubscribed) return;
    leaveSubscribed = false;
    EventBus& bus = Game::EventBus();
    bus.Unlisten<TolvanEvent::SceneSynced>(this, &IntroScreenUi::OnLeave);
    bus.Unlisten<TolvanEvent::CharacterCreationOpened>(this, &IntroScreenUi::OnLeave);
    bus.Unlisten<TolvanEvent::ClientNewerRedirect>(this, &IntroScreenUi::OnRedirect);
}

void IntroScreenUi::SetEnabled() { gameObject()->SetActive(true); }
void IntroScreenUi::SetDisabled() { gameObject()->SetActive(false); }

void IntroScreenUi::SetLoadingBarMessage(const std::string& message) {
    if (loadingBarMessageText) loadingBarMessageText->SetText(message);
}

// Starts from a fresh calculator, so earlier labels and their progress are dropped. The handlers
// in this class report under "CheckingAssets", "AssetDownload" and "Connected".
void IntroScreenUi::RegisterProgressItems(const std::vector<std::pair<std::string, float>>& progressLabels) {
    progressCalculator = ProgressCalculator();
    for (const auto& [label, weight] : progressLabels) progressCalculator.RegisterProgressLabel(label, weight);
}

void IntroScreenUi::SetLoadingBarProgress(const std::string& label, float progress) {
    // If the calculator throws, the error is logged and the bar and its text keep their last
    // state.
    try {
        progressCalculator.SetProgress(label, progress);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("IntroScreenUi: ") + e.what());
        return;
    }
    const float total = progressCalculator.GetProgress();
    if (loadingBarProgressSlider) loadingBarProgressSlider->SetValue(total);
    // The percentage is appended to the text already there, so SetLoadingBarMessage has to run
    // before each call, as the handlers below do. Otherwise "Loading 40%" would become "Loading
    // 40% 41%". The total is rounded: 0.426 shows as 43%.
    if (loadingBarMessageText) {
        loadingBarMessageText->SetText(loadingBarMessageText->text() + " " +
                                       std::to_string(static_cast<int>(std::lround(total * 100.0f))) + "%");
    }
}

// Runs the stored action at most once. While no action is stored the flag stays false, so a later
// call can still run it.
void IntroScreenUi::OnStartTransitionFinished() {
    if (startActionCalled || !startingTransitionAction) return;
    engine::Debug::Log("IntroScreenUi: Calling starting transition!");
    startActionCalled = true;
    // Copy: the action may replace the stored one.
    std::function<void()> action = startingTransitionAction;
    action();
}

void IntroScreenUi::OnDownloadStarted() {
    SetLoadingBarMessage(Loca::GetExternal("intro_screen.message.checkingassets"));
    SetLoadingBarProgress("CheckingAssets", 1.0f);
    // Start of the time span that OnStageLoaded reports to the tracking.
    assetBundleDownloadStartTime = engine::Time::realtimeSinceStartup();
}

void IntroScreenUi::OnDownloadUpdate(const AssetBundleDownloadProgressData* progress) {
    if (progress == nullptr) {
        engine::Debug::LogError("IntroScreenUi: download progress without its bundle counts");
        return;
    }
    currentFileNumber = progress->LoadedBundleCount;
    totalFileCount = progress->TotalBundleCount;
    // A bundle that keeps failing is retried without end; the player learns why the bar waits.
    SetLoadingBarMessage(Loca::GetExternal(progress->FailingBundleCount > 0 ? "intro_screen.message.downloadretrying"
                                                                            : "intro_screen.message.downloadprogress"));
    SetLoadingBarProgress("AssetDownload", progress->Fraction());
}

void IntroScreenUi::OnStageLoaded(const AssetStage* stage) {
    engine::Debug::Log("Downloaded all required assetbundles for stage: " +
                       (stage ? AssetStageName(*stage) : std::string("?")));
    // Unsubscribed first, so a late progress event cannot replace the connected message set below.
    UnsubscribeDownloadProgress();
    const float seconds = engine::Time::realtimeSinceStartup() - assetBundleDownloadStartTime;
    // The cast drops the fraction: 12.9 seconds are tracked as 12.
    Tracking::TrackAssetBundleMetrics(static_cast<int>(seconds), 0);
    SetLoadingBarMessage(Loca::GetExternal("intro_screen.message.connected"));
    SetLoadingBarProgress("Connected", 0.0f);
}

void IntroScreenUi::OnRedirect() {
    if (stagingMarker) stagingMarker->SetActive(true);
}

void IntroScreenUi::OnLeave() {
    // Two events lead here, the synced scene and the opened character creation. The first one
    // clears the flag through UnsubscribeLeave, so the outro is scheduled only once; it also ends
    // the listening for redirects.
    if (!leaveSubscribed) return;
    UnsubscribeLeave();
    // One frame later, so whatever opened the character creation or synced the scene has
    // finished its own frame before the outro starts.
    auto outro = [self = engine::Handle<IntroScreenUi>(this)] {
        if (self) self->StartOutro();
    };
    // The game UI does the waiting when there is one. Otherwise the screen runs its own coroutine,
    // but only while its object is active; an inactive screen starts the outro at once.
    if (Game::UI()) {
        Game::UI()->AddFrameDelayedAction(outro, 1, false);
    } else if (gameObject()->activeInHierarchy()) {
        // The action is passed as a parameter and not captured. Parameters live in the coroutine's
        // frame, while captures belong to the temporary lambda, which is gone when the routine
        // resumes in the next frame.
        StartCoroutine([](std::function<void()> next) -> engine::Routine {
            co_await engine::NextFrame{};
            next();
        }(outro));
    } else {
        outro();
    }
}

void IntroScreenUi::StartOutro() {
    // An animator that is missing or inactive would not play the transition, so the ending is
    // called directly instead of waited for.
    if (animator && animator->isActiveAndEnabled()) {
        animator->SetTrigger(AnimHashes::TransitionIn);
    } else {
        OnEndTransitionFinished();
    }
}

// All listeners go before the event is posted, so none of this screen's handlers runs during the
// teardown. The object is destroyed last, after the others have heard of it.
void IntroScreenUi::OnEndTransitionFinished() {
    UnsubscribeDownloadStarted();
    UnsubscribeDownloadProgress();
    UnsubscribeLeave();
    Game::EventBus().Post<TolvanEvent::IntroScreenDestroyed>();
    engine::Object::Destroy(gameObject());
}

}  // namespace tolvan
