#pragma once

// A tutorial step that hides every tutorial help dialog.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class HideHelpMessageAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void Reset() override { ResetInternal(); }
};

}  // namespace tolvan
