#pragma once

// A tutorial step that taps the closest object of a desc on the player's behalf.

#include <cstdint>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class TapObjectAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;

    int32_t objectDescId = -1;
};

}  // namespace tolvan
