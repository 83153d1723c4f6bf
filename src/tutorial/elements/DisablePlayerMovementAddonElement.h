#pragma once

// A tutorial step that keeps the player's farmer from walking until the tutorial ends.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class DisablePlayerMovementAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
};

}  // namespace tolvan
