#pragma once

// The UI arrow on the first empty crate of the first cargo boat; on a boat whose first crate
// is already full it points there invisibly.

#include "tutorial/elements/ShowArrowOnUiAddonElement.h"

namespace tolvan {

class ShowArrowOnUiCargoCrateAddonElement : public ShowArrowOnUiAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    // The crate entries' identifier prefix with the crate's index.
    std::string UiIdentifier() const override;

    int currentCrateIndex = 0;
};

}  // namespace tolvan
