#pragma once

// A tutorial step that names a quest to focus on; the quest list does its own focusing, so
// the step only marks its
// place in the tutorial.

#include <cstdint>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class FocusSpecificQuestAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    int32_t questDescId = -1;
};

}  // namespace tolvan
