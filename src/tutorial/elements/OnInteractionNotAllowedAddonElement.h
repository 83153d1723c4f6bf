#pragma once

// A tutorial step that answers a refused interaction by opening the quest's popout, so the
// player sees what to do instead.

#include <memory>

#include "core/events/EventSubscription.h"
#include "tutorial/TutorialAddonElement.h"
#include "world/desc/OptionalInt.h"

namespace tolvan {

class QuestDesc;

class OnInteractionNotAllowedAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void OnInvalidInteraction();
    bool CanOpenQuestBubble() const { return questDesc != nullptr; }

    OptionalInt questDescId{false, -1};

private:
    std::shared_ptr<const QuestDesc> questDesc;
    EventSubscription interactionNotAllowed;
};

}  // namespace tolvan
