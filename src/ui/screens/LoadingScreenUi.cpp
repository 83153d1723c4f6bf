/*
 * Drives one reusable cover through show and hide transitions that share a single slot for a
 * pending callback. The static entry points fetch or build the screen; ShowScreen and HideScreen
 * then flush the callback of an interrupted transition before storing their own. EndTransition
 * empties the slot, called by an animation event or directly when nothing can be animated.
 * Meanwhile posts on the event bus feed a weighted calculator whose total goes to the bar and its
 * text. The subscriptions are taken in ShowScreen and dropped in HideScreen or OnDestroy.
 */
#include "ui/screens/LoadingScreenUi.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/events/AssetBundleDownloadProgressData.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/HintMessageHelper.h"
#include "core/loca/Loca.h"
#include "core/events/TolvanEvent.h"
#include "core/TravelServices.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void LoadingScreenUi::RegisterType() {
    // The initializer of a function-local static runs once, so Instance may call this each time it
    // has to build a screen.
    static const bool registered = [] {
        TravelScreenParallaxScript::RegisterType();
        engine::TypeRegistry::Register<LoadingScreenUi>("Tolvan.LoadingScreenUi")
            .Field("textDisplayTimeSeconds", &LoadingScreenUi::textDisplayTimeSeconds)
            .Field("textFadeTime", &LoadingScreenUi::textFadeTime)
            .Field("progressBar", &LoadingScreenUi::progressBar)
            .Field("progressText", &LoadingScreenUi::progressText)
            .Field("hintText", &LoadingScreenUi::hintText)
            .Field("nextTextTrigger", &LoadingScreenUi::nextTextTrigger)
            .Field("textFadeCanvasGroup", &LoadingScreenUi::textFadeCanvasGroup)
            .Field("locaKeyPrefix", &LoadingScreenUi::locaKeyPrefix)
            .Field("hintMessageCount", &LoadingScreenUi::hintMessageCount)
            .Field("parallax", &LoadingScreenUi::parallax)
            .Field("parallaxScrollWidth", &LoadingScreenUi::parallaxScrollWidth)
            .Method("OnStartTransitionFinished", &LoadingScreenUi::OnStartTransitionFinished)
            .Method("OnTransitionFinished", &LoadingScreenUi::OnTransitionFinished)
            .Method("OnEndTransitionFinished", &LoadingScreenUi::OnEndTransitionFinished);
        return true;
    }();
    (void)registered;
}

engine::Handle<LoadingScreenUi>& LoadingScreenUi::backingInstance() {
    static engine::Handle<LoadingScreenUi> instance;
    return instance;
}

LoadingScreenUi* LoadingScreenUi::ExistingInstance() { return backingInstance().Get(); }

bool& LoadingScreenUi::ProblemReported() {
    static bool reported = false;
    return reported;
}

void LoadingScreenUi::ForgetReportedProblem() { ProblemReported() = false; }

LoadingScreenUi* LoadingScreenUi::Instance() {
    if (LoadingScreenUi* screen = ExistingInstance()) return screen;
    // The configuration is fixed for the run: one error line is enough, however often
    // travel asks.
    auto fail = [](const std::string& why) -> LoadingScreenUi* {
        if (!ProblemReported()) {
            ProblemReported() = true;
            engine::Debug::LogError("LoadingScreenUi: " + why + "; scene changes go on without a loading screen");
        }
        return nullptr;
    };
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return fail("no front end to take the loading-screen template from");
    const engine::Template& prototype = frontEnd->VisualDB().LoadingScreen;
    if (prototype.empty()) return fail("the visual configuration has no loading-screen template");
    // The type name has to be registered before a template that mentions it is instantiated.
    RegisterType();
    engine::GameObject* object = prototype.Instantiate();
    if (object == nullptr) return fail("the loading-screen template could not be instantiated");
    LoadingScreenUi* screen = object->GetComponent<LoadingScreenUi>();
    // The component may sit on a child of the template. The calls on `object` therefore act on the
    // whole instance, while showing and hiding act on the component's own object.
    if (screen == nullptr) screen = object->GetComponentInChildren<LoadingScreenUi>(true);
    if (screen == nullptr) {
        // A failed attempt is not remembered except for the log line, so each later call tries
        // again; without this, each would leave a useless copy behind.
        engine::Object::Destroy(object);
        return fail("the loading-screen template has no Tolvan.LoadingScreenUi");
    }
    engine::Object::DontDestroyOnLoad(object);
    // It covers nothing until the first Show.
    if (screen->gameObject()->activeSelf()) screen->gameObject()->SetActive(false);
    // Stored only after every check has passed. Until then ExistingInstance stays null, and a
    // front end that appears later is still picked up by the next call.
    backingInstance() = screen;
    return screen;
}

bool LoadingScreenUi::IsTransitioning() {
    // Asking this can build the screen, whereas IsBlocking looks only at one that already exists.
    LoadingScreenUi* screen = Instance();
    return screen != nullptr && screen->isTransitioning;
}

bool LoadingScreenUi::IsBlocking() {
    LoadingScreenUi* screen = ExistingInstance();
    // HideScreen sets isFadingOut at its start, so the screen stops blocking when the fade begins,
    // not when it ends.
    return screen != nullptr && !screen->isFadingOut && screen->gameObject()->activeInHierarchy();
}

void LoadingScreenUi::Show(std::function<void()> onTransitionFinished, bool isOnlyForAssetDownloading) {
    LoadingScreenUi* screen = Instance();
    if (screen == nullptr) {
        if (onTransitionFinished) onTransitionFinished();
        return;
    }
    // Set before ShowScreen, which reads it to choose the weights of the bar.
    screen->isOnlyForAssetDownloading = isOnlyForAssetDownloading;
    screen->ShowScreen(std::move(onTransitionFinished));
}

void LoadingScreenUi::Hide(std::function<void()> onTransitionFinished) {
    LoadingScreenUi* screen = Instance();
    if (screen == nullptr) {
        if (onTransitionFinished) onTransitionFinished();
        return;
    }
    screen->HideScreen(std::move(onTransitionFinished));
}

void LoadingScreenUi::ConnectToTravel() {
    TravelServices& services = TravelServices::Instance();
    // These functions hold no screen pointer but look it up on every call, so they stay valid if
    // the screen is built later or built anew.
    services.IsLoadingScreenBlocking = [] { return IsBlocking(); };
    services.IsLoadingScreenTransitioning = [] { return IsTransitioning(); };
    services.ShowLoadingScreen = [](std::function<void()> onShown) { Show(std::move(onShown), false); };
    services.HideLoadingScreen = [](std::function<void()> onHidden) { Hide(std::move(onHidden)); };
}

void LoadingScreenUi::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    // The tap listener holds a handle instead of `this`, so a tap that arrives after the screen is
    // gone does nothing.
    HintMessageHelper::ListenForTap(nextTextTrigger.Get(), [self = engine::Handle<LoadingScreenUi>(this)] {
        if (self) self->ShowRandomHint();
    });
    if (progressText) progressText->SetText("");
    if (hintText) hintText->SetText("");
    ShowRandomHint();
}

void LoadingScreenUi::Update() {
    // With the default of 7 s and a hint that started at 10 s, the next one comes in the first
    // frame past 17 s.
    if (engine::Time::time() > textStartTime + textDisplayTimeSeconds) ShowRandomHint();
}

// The bus was given a raw `this`; a screen destroyed while still shown must not stay registered
// there.
void LoadingScreenUi::OnDestroy() { UnsubscribeProgress(); }

void LoadingScreenUi::ShowRandomHint() {
    if (locaKeyPrefix.empty()) return;
    HintMessageHelper::ShowRandomMessage(hintText.Get(), textFadeCanvasGroup.Get(), textFadeTime, locaKeyPrefix,
                                         hintMessageCount, textStartTime);
}

bool LoadingScreenUi::CanAnimate() const {
    return animator && animator->hasBoundPlayables() && animator->isActiveAndEnabled();
}

void LoadingScreenUi::RunPendingTransitionAction() {
    // Taken out first: the action may start the next transition and leave a new one.
    std::function<void()> action = std::move(nextTransitionAction);
    // A moved-from std::function has an unspecified value. Clearing it makes sure the action
    // cannot run twice and HasPendingTransitionAction reports correctly.
    nextTransitionAction = nullptr;
    if (action) action();
}

void LoadingScreenUi::EndTransition() {
    // Cleared before the action runs: an action that starts another Show or Hide sets the flag
    // again, and clearing it afterwards would mark that new transition as finished.
    isTransitioning = false;
    RunPendingTransitionAction();
}

void LoadingScreenUi::OnStartTransitionFinished() { EndTransition(); }
void LoadingScreenUi::OnTransitionFinished() { EndTransition(); }
void LoadingScreenUi::OnEndTransitionFinished() { EndTransition(); }

void LoadingScreenUi::ShowParallax() {
    TravelScreenParallaxScript* layer = parallax.Get();
    if (layer == nullptr) return;
    layer->Init(parallaxScrollWidth);
    engine::UiPresenter::Notice("travel screen: " + layer->Describe());
}

void LoadingScreenUi::ShowScreen(std::function<void()> onTransitionFinished) {
    isFadingOut = false;
    // Must come before the activation below. If a fade-out is interrupted, the leftover action
    // deactivates the object and calls the hide's callback, and only then is the screen activated
    // for the new show. In the other order the leftover would hide the new show.
    RunPendingTransitionAction();

    // Already up and still: there is no show transition left to play, so nothing would
    // ever end it.
    const bool alreadyShown = gameObject()->activeSelf() && !isTransitioning;
    // Activated before CanAnimate is asked at the end, because that test needs an active animator.
    gameObject()->SetActive(true);
    isTransitioning = true;
    nextTransitionAction = std::move(onTransitionFinished);
    // A fade-out asked for while no transition could take it must not end the new show.
    if (animator && animator->hasBoundPlayables()) animator->ResetTrigger(TransitionInTrigger);

    isDownloadingAssets = !AssetManager::Instance().IsRequiredStageLoaded();
    EventBus& bus = Game::EventBus();
    if (!sceneProgressSubscribed) {
        bus.Listen<TolvanEvent::SceneLoadingProgress>(this, &LoadingScreenUi::OnSceneProgress);
        sceneProgressSubscribed = true;
    }
    if (isDownloadingAssets && !downloadProgressSubscribed) {
        bus.Listen<TolvanEvent::AssetDownloaderDownloadProgress>(this, &LoadingScreenUi::OnDownloadProgress);
        downloadProgressSubscribed = true;
    }

    ShowParallax();
    // Starts from an empty calculator, so labels, weights and values of the previous show do not
    // count in this one.
    progressCalculator = ProgressCalculator();
    if (isDownloadingAssets) {
        if (progressText) progressText->SetText(Loca::GetExternal("intro_screen.message.downloadprogress"));
        if (isOnlyForAssetDownloading) {
            progressCalculator.RegisterProgressLabel(LabelAssetDownload, 100.0f);
        } else {
            // With weights 90 and 10, half a download and a scene not yet started give 45 %; a
            // finished download leaves the last 10 % to the scene.
            progressCalculator.RegisterProgressLabel(LabelAssetDownload, 90.0f);
            progressCalculator.RegisterProgressLabel(LabelSceneLoading, 10.0f);
        }
    } else {
        if (progressText) progressText->SetText(Loca::GetExternal("loadingscreen.progressbar.text"));
        // With nothing left to download the scene takes the whole bar, even if the caller asked
        // for the download alone.
        progressCalculator.RegisterProgressLabel(LabelSceneLoading, 100.0f);
    }
    UpdateProgressBar();

    // Comes last because the caller's action then runs before Show returns, and may itself call
    // Hide; by now the bar, the subscriptions and the slot are all set up.
    if (alreadyShown || !CanAnimate()) EndTransition();
}

void LoadingScreenUi::HideScreen(std::function<void()> onTransitionFinished) {
    // Dropped first, so that late progress posts no longer change the bar while it fades.
    UnsubscribeProgress();
    isFadingOut = true;
    // A show that has not ended yet gets its callback here, before the hide's own is stored. On a
    // second Hide during a fade-out, the first hide's action deactivates the screen and calls its
    // callback; CanAnimate is then false and the second hide ends at once.
    RunPendingTransitionAction();

    isTransitioning = true;
    nextTransitionAction = [self = engine::Handle<LoadingScreenUi>(this), done = std::move(onTransitionFinished)] {
        // Deactivated before `done` runs, so a callback that shows the screen again is not undone
        // by this line.
        if (self) self->gameObject()->SetActive(false);
        if (done) done();
    };
    // An inactive screen has nothing to fade out.
    if (CanAnimate()) {
        animator->SetTrigger(TransitionInTrigger);
    } else {
        EndTransition();
    }
}

void LoadingScreenUi::UnsubscribeProgress() {
    EventBus& bus = Game::EventBus();
    if (sceneProgressSubscribed) {
        // The flags make this safe to repeat: OnDestroy after a hide finds both false and leaves
        // the bus alone.
        sceneProgressSubscribed = false;
        bus.Unlisten<TolvanEvent::SceneLoadingProgress>(this, &LoadingScreenUi::OnSceneProgress);
    }
    if (downloadProgressSubscribed) {
        downloadProgressSubscribed = false;
        bus.Unlisten<TolvanEvent::AssetDownloaderDownloadProgress>(this, &LoadingScreenUi::OnDownloadProgress);
    }
}

// Expects progressText to hold the bare message, because the percentage is appended to whatever is
// there; callers set the text anew first, or the percentages would pile up. A total of 0.456 after
// the message "Loading" gives "Loading 46%".
void LoadingScreenUi::UpdateProgressBar() {
    const float total = progressCalculator.GetProgress();
    if (progressBar) progressBar->SetValue(total);
    if (progressText) {
        progressText->SetText(progressText->text() + " " +
                              std::to_string(static_cast<int>(std::lround(total * 100.0f))) + "%");
    }
}

void LoadingScreenUi::OnSceneProgress(const float* progress) {
    if (progress == nullptr) {
        engine::Debug::LogError("LoadingScreenUi: scene-loading progress without its value");
        return;
    }
    try {
        progressCalculator.SetProgress(LabelSceneLoading, *progress);
    } catch (const std::invalid_argument&) {
        // Shown for the asset download alone: the bar does not follow the scene.
        return;
    }
    // The latest post decides the message, while the bar keeps showing the merged total of both
    // labels.
    if (progressText) progressText->SetText(Loca::GetExternal("loadingscreen.progressbar.text"));
    UpdateProgressBar();
}

void LoadingScreenUi::OnDownloadProgress(const AssetBundleDownloadProgressData* progress) {
    if (progress == nullptr) {
        engine::Debug::LogError("LoadingScreenUi: download progress without its bundle counts");
        return;
    }
    try {
        progressCalculator.SetProgress(LabelAssetDownload, progress->Fraction());
    } catch (const std::invalid_argument&) {
        // A subscription kept from an earlier show can meet a calculator without the download
        // label, when the assets were complete by the second Show. Such a post is dropped.
        return;
    }
    if (progressText) {
        // As on the intro screen: a bundle that keeps failing is why the bar waits.
        progressText->SetText(Loca::GetExternal(progress->FailingBundleCount > 0
                                                    ? "intro_screen.message.downloadretrying"
                                                    : "intro_screen.message.downloadprogress"));
    }
    UpdateProgressBar();
}

}  // namespace tolvan
