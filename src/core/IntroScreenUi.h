#pragma once

// The cover of the start scene from the app's start to the first synced scene: one
// weighted progress bar for the login and the first asset download, its text with the
// percentage, and an outro once the first scene is synced (or the character creation
// opens). Its animations call OnStartTransitionFinished and OnEndTransitionFinished at the
// end of each transition; without an animator both transitions end at once.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventPayload.h"
#include "core/util/ProgressCalculator.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace tolvan {

class IntroScreenUi : public engine::Component {
public:
    // Registers "Tolvan.IntroScreenUi" with its animation-event methods (once).
    static void RegisterType();

    float textDisplayTimeSeconds = 7.0f;
    float textFadeTime = 0.2f;
    engine::Handle<engine::Slider> loadingBarProgressSlider;
    engine::Handle<engine::Text> loadingBarMessageText;
    engine::Handle<engine::Text> helpMessageText;
    engine::Handle<engine::GameObject> stagingMarker;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetEnabled();
    void SetDisabled();
    void SetStartingTransitionAction(std::function<void()> action) { startingTransitionAction = std::move(action); }
    void SetLoadingBarMessage(const std::string& message);
    void RegisterProgressItems(const std::vector<std::pair<std::string, float>>& progressLabels);
    void SetLoadingBarProgress(const std::string& label, float progress);

    void OnStartTransitionFinished();
    void OnEndTransitionFinished();

    const ProgressCalculator& Progress() const { return progressCalculator; }

private:
    void OnDownloadStarted(const EventPayload& data);
    void OnStageLoaded(const EventPayload& data);
    void OnLeave(const EventPayload& data);
    void OnRedirect(const EventPayload& data);
    void UnsubscribeAll();

    engine::Handle<engine::Animator> animator;
    std::function<void()> startingTransitionAction;
    bool startActionCalled = false;
    bool subscribed = false;
    bool leaving = false;
    ProgressCalculator progressCalculator;
    double assetBundleDownloadStartTime = 0.0;
};

}  // namespace tolvan
