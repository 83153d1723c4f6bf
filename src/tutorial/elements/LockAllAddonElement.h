#pragma once

// A tutorial step that locks all interaction until the tutorial ends.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class LockAllAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    // Always clears the lock, also when the step never ran: a tutorial that ends early
    // never leaves the player locked out.
    void OnElementDeactivated(TutorialAddon& parent) override;
};

}  // namespace tolvan
