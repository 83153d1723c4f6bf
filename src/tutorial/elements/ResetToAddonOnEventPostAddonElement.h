#pragma once

// A tutorial step that rewinds its tutorial to an earlier step whenever a named client event
// is posted: the player left the path the tutorial laid out and starts that part again.

#include <optional>
#include <string>

#include "core/events/EventSubscription.h"
#include "core/events/TolvanEvent.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class ResetToAddonOnEventPostAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void Reset() override;
    void HandleEvent();

    // A member name of the client's events, as written in the event table.
    std::string eventName;
    engine::Handle<TutorialAddonElement> resetToAddonElementOnWrongInteraction;

private:
    void Unsubscribe();

    std::optional<TolvanEvent> eventType;
    bool isSubscribed = false;
    EventSubscription subscription;
};

}  // namespace tolvan
