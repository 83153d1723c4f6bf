#pragma once

// A tutorial step that hides (or shows) the orderboard's visuals in the world; hidden ones
// come back when the tutorial ends.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class HideOrderboardVisualsAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    bool show = false;
};

}  // namespace tolvan
