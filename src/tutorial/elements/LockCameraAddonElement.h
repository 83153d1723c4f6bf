#pragma once

// A tutorial step that takes the camera out of the player's hands until the tutorial ends.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class LockCameraAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
};

}  // namespace tolvan
