#pragma once

// A tutorial step that lets the energy bubble and the quest popout bubble hide by themselves again.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class EnableBubbleTimeoutAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;

    bool energyBubble = false;
    bool onScreenQuestsPopoutBubble = false;
};

}  // namespace tolvan
