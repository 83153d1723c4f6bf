#pragma once

// A tutorial step that drops the window manager's pending delayed actions that a scene
// change would drop, on activation or when the tutorial ends.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class RemoveDelayedActionsAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    bool executeOnDeactivate = false;
};

}  // namespace tolvan
