#pragma once

// A tutorial step that opens the NPC dialog of its quest's dialogue, everything else locked
// until the tutorial ends.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class QuestDialogAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
};

}  // namespace tolvan
