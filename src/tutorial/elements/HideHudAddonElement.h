#pragma once

// A tutorial step that fades the head-up display out, all but the parts it is told to keep,
// and brings all of it back when the tutorial ends.

#include <typeindex>
#include <vector>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class HideHudAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    // The head-up display element types the keep flags name.
    std::vector<std::type_index> KeptTypes() const;

    bool keepBubbles = false;
    bool keepEnergyBar = false;
    bool keepLevelBar = false;
    bool keepWorldMapButton = false;
    bool keepOnScreenQuestLog = false;
    bool keepBuildButton = false;
    bool keepCurrencies = false;
    bool keepStorageButton = false;
    bool keepOrderboard = false;
    bool keepOptionsButton = false;
    bool keepCustomizationButton = false;
};

}  // namespace tolvan
