#pragma once

// A tutorial step that lets the player use only what the quest's open conditions need: the
// world objects of its open interaction conditions, nothing of the interface. The lock
// follows the quest's progress until the tutorial ends.

#include <memory>

#include "core/events/EventSubscription.h"
#include "tutorial/TutorialAddonElement.h"
#include "world/desc/OptionalInt.h"

namespace tolvan {

class QuestDesc;

class LockInteractionToQuestConditionsAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    void UpdateLockManager();

    // Built with its two values: another OptionalInt of the client shares the name.
    OptionalInt overrideQuestDesc{false, -1};

private:
    std::shared_ptr<const QuestDesc> questDesc;
    EventSubscription questsUpdated;
};

}  // namespace tolvan
