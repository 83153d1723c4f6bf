#pragma once

// A tutorial step that names another quest for the steps after it; those steps read their
// own fields, so it only marks
// its place in the tutorial.

#include <cstdint>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class OverrideAddonQuestDescAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    int32_t overrideQuestDesc = -1;
};

}  // namespace tolvan
