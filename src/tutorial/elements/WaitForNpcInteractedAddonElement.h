#pragma once

// A tutorial step that lets the player use only the NPCs of one desc in the world and waits
// until the player talks to one of them.

#include <cstdint>

#include "core/events/EventSubscription.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class ObjView;

class WaitForNpcInteractedAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return interacted; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    int32_t npcDescId = -1;

private:
    void OnNpcInteracted(const ObjView* const* npc);
    void Unsubscribe();

    bool subscribed = false;
    bool interacted = false;
    EventSubscription interactWithNpc;
};

}  // namespace tolvan
