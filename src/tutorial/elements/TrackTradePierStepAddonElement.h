#pragma once

// A tutorial step that reports how far the player got at the cargo pier: the step number
// grows with the crates already filled.

#include <cstdint>
#include <string>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class TrackTradePierStepAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void Reset() override { ResetInternal(); }

    int32_t startingTap = 0;
    int32_t incrementTapBy = 0;
    std::string prefix = "Tap";
};

}  // namespace tolvan
