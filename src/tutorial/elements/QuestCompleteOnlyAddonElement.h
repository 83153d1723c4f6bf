#pragma once

// A tutorial step that reports a quest's text-only condition as done.

#include <cstdint>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class QuestCompleteOnlyAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;

    // -1 sends nothing.
    int32_t questDescId = -1;
};

}  // namespace tolvan
