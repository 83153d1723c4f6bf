#pragma once

// A tutorial step that shows an item gliding from its draggable slot over the crafting
// slots, over and over while the tutorial goes on; only the draggable can be used meanwhile.

#include <cstdint>
#include <string>

#include "tutorial/elements/SwipeAddonElement.h"

namespace tolvan {

class SwipeAlongUiPathAddonElement : public SwipeAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    std::string slotItemUiElementPrefix;
    std::string draggableItemUiElementPrefix;
    int32_t harvestableDescId = -1;
    int32_t totalTargets = 1;

private:
    void Search() override;
    void StartSwipeAnimation() override;
    std::string Identifier() const { return draggableItemUiElementPrefix + std::to_string(harvestableDescId); }
};

}  // namespace tolvan
