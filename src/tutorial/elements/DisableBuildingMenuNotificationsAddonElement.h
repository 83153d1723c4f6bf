#pragma once

// A tutorial step that takes the novelty badges off the build menu, so that only what the
// tutorial points at draws the eye.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class DisableBuildingMenuNotificationsAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
};

}  // namespace tolvan
