#pragma once

// Arms the one-off context tutorials and the start tutorial of a running farm event, and
// runs a context tutorial by its record: the record's tutorial template, or its paged popup.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tutorial/ContextTutorialStep.h"

namespace tolvan {

class ContextTutorialManager {
public:
    // Shows the paged popup of a context tutorial; the tutorial's windows install it.
    using PopupPresenter = std::function<void(int32_t tutorialDataDescId)>;
    static PopupPresenter& ContextTutorialPopupPresenter();

    // Subscribes both initialisers to `SceneSynced`.
    ContextTutorialManager();
    ~ContextTutorialManager();
    ContextTutorialManager(const ContextTutorialManager&) = delete;
    ContextTutorialManager& operator=(const ContextTutorialManager&) = delete;

    // Arms the one-off context tutorials; on the first scene sync of the app run only.
    void InitializeSimpleTutorials();
    // On the own farm, runs the unseen start tutorial of every running event.
    void InitializeFarmEventTutorial();
    // Arms one step, unless the player has already seen its tutorial.
    void AddTutorialStep(std::unique_ptr<ContextTutorialCondition> condition, int32_t tutorialDataDescId);

    const std::vector<std::unique_ptr<ContextTutorialStep>>& Steps() const { return steps; }

    // A record with a tutorial template gets a scene object made from it; any other the
    // popup. False (logged) when the design data has no such record.
    static bool RunTutorialStep(int32_t tutorialDataDescId);
    // A new popup for every call: nothing keeps two from showing at once.
    static void ShowContextTutorialPopup(int32_t tutorialDataDescId);

private:
    std::vector<std::unique_ptr<ContextTutorialStep>> steps;
};

}  // namespace tolvan
