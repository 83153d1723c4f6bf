#pragma once

// A tutorial step that announces a localized text in place of the zone's name while the
// tutorial runs.

#include <string>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class ZoneNameOverrideAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    // A localization key.
    std::string overrideLoca;
};

}  // namespace tolvan
