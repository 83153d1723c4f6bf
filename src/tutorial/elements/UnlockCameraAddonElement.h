#pragma once

// A tutorial step that gives the camera back to the player.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class UnlockCameraAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
};

}  // namespace tolvan
