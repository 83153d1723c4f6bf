#pragma once

// Arms the one-off context tutorials and the start tutorial of a running farm event, and
// runs a context tutorial by its record: the record's tutorial template, or its paged popup.

#include <cstdint>
#include <functional>

namespace tolvan {

class ContextTutorialManager {
public:
    // Shows the paged popup of a context tutorial; the tutorial's windows install it.
    using PopupPresenter = std::function<void(int32_t tutorialDataDescId)>;
    static PopupPresenter& ContextTutorialPopupPresenter();

    // Subscribes both initialisers to `SceneSynced`.
    ContextTutorialManager();
    ContextTutorialManager(const ContextTutorialManager&) = delete;
    ContextTutorialManager& operator=(const ContextTutorialManager&) = delete;

    // Runs on the first scene sync of the app run only.
    void InitializeSimpleTutorials();
    void InitializeFarmEventTutorial();

    // A record with a tutorial template gets a scene object made from it; any other the
    // popup. False (logged) when the design data has no such record.
    static bool RunTutorialStep(int32_t tutorialDataDescId);
    // A new popup for every call: nothing keeps two from showing at once.
    static void ShowContextTutorialPopup(int32_t tutorialDataDescId);
};

}  // namespace tolvan
