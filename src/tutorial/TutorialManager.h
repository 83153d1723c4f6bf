#pragma once

// Runs the tutorial add-ons of the tutorial quests the server lists: each newly listed
// quest's record names a tutorial template, from which the add-on is made and started.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "tutorial/ActionRegistry.h"

namespace tolvan {

class QuestDesc;
class TutorialAddon;

class TutorialManager {
public:
    // Subscribes to `TutorialAdded` for the app's lifetime.
    TutorialManager();
    ~TutorialManager();
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // Every add-on registers itself when it is made and leaves when it ends; false (logged)
    // for one already in the list.
    bool AddAddon(TutorialAddon& addon);
    void RemoveAddon(TutorialAddon& addon);
    // While a tutorial runs, features that would take the player elsewhere hold back.
    bool IsAnyAddonActive() const;

    // The added tutorial quest's add-on starts here.
    void HandleTutorialQuestAdded(const int32_t& questDescId);
    // Makes the quest's add-on from its template and advances it at once, so that its first
    // steps are active in this frame.
    void ActivateClientsideQuestAddon(const std::shared_ptr<const QuestDesc>& questDesc);

    // The tutorial's targets in the user interface and in the 3D world.
    ActionRegistry UiRegistry{"UiRegistry"};
    ActionRegistry WorldRegistry{"WorldRegistry"};

private:
    // Not owned: each add-on belongs to its scene object.
    std::vector<engine::Handle<TutorialAddon>> activeAddons;
};

}  // namespace tolvan
