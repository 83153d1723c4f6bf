#pragma once

// A tutorial step that closes the open quest popout, on activation or when the tutorial
// ends.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class CloseQuestBubbleAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    // With the flag, also when the tutorial never reached this step.
    void OnElementDeactivated(TutorialAddon& parent) override;

    bool CloseBubbleOnAddonDeactivated = false;
};

}  // namespace tolvan
