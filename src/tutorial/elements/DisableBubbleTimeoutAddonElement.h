#pragma once

// A tutorial step that keeps the energy bubble and the quest popout bubble from hiding by
// themselves while the tutorial
// points at them; the switches are cleared again when the tutorial ends.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class DisableBubbleTimeoutAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    bool energyBubble = false;
    bool onScreenQuestsPopoutBubble = false;
};

}  // namespace tolvan
