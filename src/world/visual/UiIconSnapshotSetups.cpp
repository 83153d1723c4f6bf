/*
 * Registers the icon snapshot templates, all with the same component class at their root.
 */
#include "world/visual/UiIconSnapshotSetups.h"

#include "world/visual/VisualRecordFields.h"

namespace tolvan {

void UiIconSnapshotSetups::RegisterType() {
    // The first call registers, later ones do nothing.
    static const bool registered = [] {
        using S = UiIconSnapshotSetups;
        // SetupClass is the header's constant, which the customization set-ups use as well, so
        // both records change together if the class is renamed.
        VisualRecordFields<S>("Tolvan.UiIconSnapshotSetups")
            .Component("CharacterHeadSetup", &S::CharacterHeadSetup, SetupClass)
            .Component("WholeObjectSetup", &S::WholeObjectSetup, SetupClass)
            .Component("BuildingSetup", &S::BuildingSetup, SetupClass)
            .Component("CompanionSetup", &S::CompanionSetup, SetupClass)
            .Component("DioramaSetup", &S::DioramaSetup, SetupClass)
            .Component("PlayerHighlightSetup", &S::PlayerHighlightSetup, SetupClass);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
