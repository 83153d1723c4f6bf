#pragma once

// A tutorial step that completes the tutorial's quest (or another active quest) by reporting
// its text-only condition as done.

#include <cstdint>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class ClaimQuestAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;

    // 0 or below: the tutorial's own quest.
    int32_t overrideQuestDescId = -1;
};

}  // namespace tolvan
