#include "tutorial/feature/TutorialTypes.h"

#include "tutorial/OpenUiAddonElement.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/TutorialAddonElement.h"
#include "tutorial/elements/TutorialElementTypes.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "tutorial/ui/TutorialContextPopupUi.h"
#include "tutorial/ui/TutorialDialogUi.h"
#include "tutorial/ui/TutorialGameLoopOverviewUi.h"
#include "tutorial/ui/TutorialGiftingUi.h"

namespace tolvan {

void RegisterTutorialTypes() {
    TutorialDataDesc::RegisterType();
    TutorialContextPopupUi::RegisterType();
    TutorialDialogUi::RegisterType();
    TutorialWorldMapGiftingUi::RegisterType();
    TutorialQuestLogGiftingUi::RegisterType();
    TutorialGameLoopOverviewUi::RegisterType();
    TutorialAddon::RegisterType();
    TutorialAddonElement::RegisterType();
    OpenUiAddonElement::RegisterType();
    RegisterTutorialElementTypes();
}

}  // namespace tolvan
