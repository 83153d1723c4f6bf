#pragma once

// A tutorial step that removes every outline of the level's main camera.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class DeHighlightAllAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
};

}  // namespace tolvan
