#pragma once

// A tutorial step at which the planting menu is done with; the menu closes itself, so the
// step only marks its place in
// the tutorial.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class ClosePlantingUiAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();
};

}  // namespace tolvan
