#pragma once

// The cover of every scene change after the first and of every wait for asset bundles.
// It is made once from the loading-screen template of the visual configuration, kept
// across scene loads and reused; Show and Hide play its transitions, whose animations call
// OnStartTransitionFinished (end of the show) and OnEndTransitionFinished (end of the
// fade-out, started by the trigger "TransitionIn"). The action handed to Show or Hide runs
// when that transition ends, or at once when the next Show or Hide comes first. Its bar
// merges the asset download and the scene loading by weight.
//
// Without a usable template there is no screen: the error is logged once, nothing blocks,
// nothing is transitioning, and the actions handed to Show and Hide run at once, so travel
// goes on without a cover.

#include <cstdint>
#include <functional>
#include <string>

#include "core/events/AssetBundleDownloadProgressData.h"
#include "core/util/ProgressCalculator.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "world/scene/TravelScreenParallaxScript.h"

namespace tolvan {

class LoadingScreenUi : public engine::Component {
public:
    static constexpr const char* LabelAssetDownload = "AssetDownload";
    static constexpr const char* LabelSceneLoading = "SceneLoading";
    // The trigger that starts the fade-out.
    static constexpr const char* TransitionInTrigger = "TransitionIn";

    // Registers "Tolvan.LoadingScreenUi" with its settings and animation-event methods (once).
    static void RegisterType();

    // The live screen; made from the template on first use. Null when there is no usable
    // template (or no front end yet).
    static LoadingScreenUi* Instance();
    // The live screen if one exists, without making one.
    static LoadingScreenUi* ExistingInstance();
    // Its show or hide transition is running (false without a screen).
    static bool IsTransitioning();
    // A screen exists, is active and is not fading out.
    static bool IsBlocking();
    // Shows the screen; `onTransitionFinished` (may be empty) runs when the show has ended.
    // `isOnlyForAssetDownloading`: the bar follows the download alone.
    static void Show(std::function<void()> onTransitionFinished, bool isOnlyForAssetDownloading);
    // Fades the screen out and deactivates it; then `onTransitionFinished` (may be empty).
    static void Hide(std::function<void()> onTransitionFinished);
    // Fills the loading-screen functions of the travel services with this screen.
    static void ConnectToTravel();
    // Why there is no screen is logged once for the run's configuration; a test that builds
    // another configuration starts the count again.
    static void ForgetReportedProblem();

    // How long a hint stays, and its fade time (seconds).
    float textDisplayTimeSeconds = 7.0f;
    float textFadeTime = 0.2f;
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Text> hintText;
    // Tapping it shows the next hint at once (a Button, or any object that takes clicks).
    engine::Handle<engine::GameObject> nextTextTrigger;
    engine::Handle<engine::CanvasGroup> textFadeCanvasGroup;
    // Hint keys "<locaKeyPrefix>1" .. "<locaKeyPrefix><hintMessageCount>"; an empty prefix
    // shows no hints.
    std::string locaKeyPrefix = "loadingscreen.hint.";
    std::int32_t hintMessageCount = 4;
    // The picture layer that travels along behind the bar, scattered anew at every show over
    // the screen's scroll width.
    engine::Handle<TravelScreenParallaxScript> parallax;
    float parallaxScrollWidth = 1920.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Animation events: each ends the running transition and runs its pending action.
    void OnStartTransitionFinished();
    void OnTransitionFinished();
    void OnEndTransitionFinished();

    bool isFadingOutNow() const { return isFadingOut; }
    bool isDownloadingAssetsNow() const { return isDownloadingAssets; }
    bool isOnlyForAssetDownloadingNow() const { return isOnlyForAssetDownloading; }
    bool HasPendingTransitionAction() const { return static_cast<bool>(nextTransitionAction); }
    const ProgressCalculator& Progress() const { return progressCalculator; }
    float TextStartTime() const { return textStartTime; }

private:
    static engine::Handle<LoadingScreenUi>& backingInstance();
    static bool& ProblemReported();

    void ShowScreen(std::function<void()> onTransitionFinished);
    void HideScreen(std::function<void()> onTransitionFinished);
    void EndTransition();
    void RunPendingTransitionAction();
    // The animator can play a transition now (it exists, is bound and is active).
    bool CanAnimate() const;
    void ShowRandomHint();
    void ShowParallax();
    void UpdateProgressBar();
    // nullptr: an untyped post without the value.
    void OnSceneProgress(const float* progress);
    void OnDownloadProgress(const AssetBundleDownloadProgressData* progress);
    void UnsubscribeProgress();

    float textStartTime = 0.0f;
    std::function<void()> nextTransitionAction;
    engine::Handle<engine::Animator> animator;
    bool isTransitioning = false;
    bool isFadingOut = false;
    bool isDownloadingAssets = false;
    bool isOnlyForAssetDownloading = false;
    // Which progress events it follows, so a second Show never subscribes twice and a hide
    // drops exactly what was taken.
    bool sceneProgressSubscribed = false;
    bool downloadProgressSubscribed = false;
    ProgressCalculator progressCalculator;
};

}  // namespace tolvan
