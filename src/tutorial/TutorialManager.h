#pragma once

// Runs the tutorial add-ons of the tutorial quests the server lists.

#include "tutorial/ActionRegistry.h"

namespace tolvan {

class TutorialManager {
public:
    // Subscribes to `TutorialAdded` for the app's lifetime.
    TutorialManager();
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // The added tutorial quest's add-on starts here once tutorial add-ons exist.
    void HandleTutorialQuestAdded();

    // The tutorial's targets in the user interface and in the 3D world.
    ActionRegistry UiRegistry{"UiRegistry"};
    ActionRegistry WorldRegistry{"WorldRegistry"};
};

}  // namespace tolvan
