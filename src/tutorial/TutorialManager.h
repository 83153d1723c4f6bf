#pragma once

// Runs the tutorial add-ons of the tutorial quests the server lists.

#include "core/EventPayload.h"

namespace tolvan {

class TutorialManager {
public:
    // Subscribes to `TutorialAdded` for the app's lifetime.
    TutorialManager();
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // The added tutorial quest's add-on starts here once tutorial add-ons exist.
    void HandleTutorialQuestAdded(const EventPayload& data);
};

}  // namespace tolvan
