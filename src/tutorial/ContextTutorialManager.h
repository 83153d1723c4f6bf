#pragma once

// Arms the one-off context tutorials and the start tutorial of a running farm event.

namespace tolvan {

class ContextTutorialManager {
public:
    // Subscribes both initialisers to `SceneSynced`.
    ContextTutorialManager();
    ContextTutorialManager(const ContextTutorialManager&) = delete;
    ContextTutorialManager& operator=(const ContextTutorialManager&) = delete;

    // Runs on the first scene sync of the app run only.
    void InitializeSimpleTutorials();
    void InitializeFarmEventTutorial();
};

}  // namespace tolvan
