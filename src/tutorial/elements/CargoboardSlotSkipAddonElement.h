#pragma once

// A tutorial step that hands over to another tutorial when a given cargo crate is already
// filled: the player did that part before, so the tutorial goes on from the later one.

#include "engine/scene/Template.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class CargoboardSlotSkipAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;

    // The template of the tutorial that takes over.
    engine::Template jumpToTutorialAddon;
    // A crate index on every boat.
    int checkIfSlotIsFilled = 0;

private:
    bool jumped = false;
};

}  // namespace tolvan
