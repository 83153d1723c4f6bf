/*
 * Runs the type registration of the tutorial's records, windows, addon classes and identifiers in
 * one go. The tutorial feature hands this function to the feature registry, so a type missing from
 * the list is not registered through it.
 */
#include "tutorial/feature/TutorialTypes.h"

#include "tutorial/OpenCurrentEventContextTutorialPopup.h"
#include "tutorial/OpenUiAddonElement.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/TutorialAddonElement.h"
#include "tutorial/elements/TutorialElementTypes.h"
#include "tutorial/UiElementIdentifier.h"
#include "tutorial/WorldObjectIdentifier.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "tutorial/ui/TutorialArrowUi.h"
#include "tutorial/ui/TutorialContextPopupUi.h"
#include "tutorial/ui/TutorialDialogUi.h"
#include "tutorial/ui/TutorialGameLoopOverviewUi.h"
#include "tutorial/ui/TutorialGiftingUi.h"

namespace tolvan {

void RegisterTutorialTypes() {
    TutorialDataDesc::RegisterType();
    TutorialContextPopupUi::RegisterType();
    TutorialDialogUi::RegisterType();
    TutorialArrowUi::RegisterType();
    TutorialWorldMapGiftingUi::RegisterType();
    TutorialQuestLogGiftingUi::RegisterType();
    TutorialGameLoopOverviewUi::RegisterType();
    TutorialAddon::RegisterType();
    // The step types register this base class themselves too, so its registration has to bear
    // being called repeatedly.
    TutorialAddonElement::RegisterType();
    OpenUiAddonElement::RegisterType();
    OpenCurrentEventContextTutorialPopup::RegisterType();
    UiElementIdentifier::RegisterType();
    WorldObjectIdentifier::RegisterType();
    // Brings in the concrete step types; a new one belongs in that function, not in this list.
    RegisterTutorialElementTypes();
}

}  // namespace tolvan
