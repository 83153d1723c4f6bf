#pragma once

// The visual database's snapshot set-ups for icons and portraits: each a template whose
// root carries a SnapshotSetup (a camera and a root for the object to photograph).

#include "world/assets/ComponentTemplate.h"

namespace tolvan {

class UiIconSnapshotSetups {
public:
    ComponentTemplate CharacterHeadSetup;
    ComponentTemplate WholeObjectSetup;
    ComponentTemplate BuildingSetup;
    ComponentTemplate CompanionSetup;
    ComponentTemplate DioramaSetup;
    ComponentTemplate PlayerHighlightSetup;

    static constexpr const char* SetupClass = "Tolvan.SnapshotSetup";

    static void RegisterType();
};

}  // namespace tolvan
