#pragma once

// The cover of the start scene from the app's start to the first synced scene: one
// weighted progress bar for the login and the first asset download, its text with the
// percentage, rotating hints, and an outro once the first scene is synced (or the
// character creation opens). Its animations call OnStartTransitionFinished and
// OnEndTransitionFinished at the end of each transition; without an animator both
// transitions end at once.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/AssetBundleDownloadProgressData.h"
#include "core/util/ProgressCalculator.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/login/IIntroScreen.h"
#include "world/assets/AssetStage.h"

namespace tolvan {

class IntroScreenUi : public engine::Component, public IIntroScreen {
public:
    // Registers "Tolvan.IntroScreenUi" with its settings and animation-event methods (once).
    static void RegisterType();

    // How long a hint stays, and its fade time (seconds).
    float textDisplayTimeSeconds = 7.0f;
    float textFadeTime = 0.2f;
    engine::Handle<engine::Slider> loadingBarProgressSlider;
    engine::Handle<engine::Text> loadingBarMessageText;
    engine::Handle<engine::Text> helpMessageText;
    // Tapping it shows the next hint at once (a Button, or any object that takes clicks).
    engine::Handle<engine::GameObject> nextTextTrigger;
    engine::Handle<engine::CanvasGroup> textFadeCanvasGroup;
    // Hint keys "<locaKeyPrefix>1" .. "<locaKeyPrefix><hintMessageCount>"; an empty prefix
    // shows no hints.
    std::string locaKeyPrefix = "intro_screen.hint.";
    std::int32_t hintMessageCount = 4;
    // Shown when the server redirects a newer client to the staging servers.
    engine::Handle<engine::GameObject> stagingMarker;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetEnabled() override;
    void SetDisabled();
    void SetStartingTransitionAction(std::function<void()> action) override {
        startingTransitionAction = std::move(action);
    }
    void SetLoadingBarMessage(const std::string& message) override;
    void RegisterProgressItems(const std::vector<std::pair<std::string, float>>& progressLabels) override;
    void SetLoadingBarProgress(const std::string& label, float progress) override;
    bool IsShownInScene() const override { return gameObject()->activeInHierarchy(); }

    void OnStartTransitionFinished();
    void OnEndTransitionFinished();

    const ProgressCalculator& Progress() const { return progressCalculator; }
    std::int32_t CurrentFileNumber() const { return currentFileNumber; }
    std::int32_t TotalFileCount() const { return totalFileCount; }
    float TextStartTime() const { return textStartTime; }

private:
    void ShowRandomHint();
    void OnDownloadStarted();
    // nullptr: an untyped post without the value.
    void OnDownloadUpdate(const AssetBundleDownloadProgressData* progress);
    void OnStageLoaded(const AssetStage* stage);
    void OnLeave();
    void OnRedirect();
    void StartOutro();
    void UnsubscribeDownloadStarted();
    void UnsubscribeDownloadProgress();
    void UnsubscribeLeave();

    engine::Handle<engine::Animator> animator;
    std::function<void()> startingTransitionAction;
    bool startActionCalled = false;
    // Which of the bus subscriptions are still held, so each goes exactly once.
    bool downloadStartedSubscribed = false;
    bool downloadProgressSubscribed = false;
    bool leaveSubscribed = false;
    float textStartTime = 0.0f;
    ProgressCalculator progressCalculator;
    std::int32_t currentFileNumber = 0;
    std::int32_t totalFileCount = 0;
    float assetBundleDownloadStartTime = 0.0f;
};

}  // namespace tolvan
