#pragma once

// A tutorial step that makes the energy bar's refill and energy-shop buttons unusable until
// the tutorial ends.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class HideEnergyBarRefillAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
};

}  // namespace tolvan
