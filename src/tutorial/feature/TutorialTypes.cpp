#include "tutorial/feature/TutorialTypes.h"

#include "tutorial/OpenUiAddonElement.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/TutorialAddonElement.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "tutorial/ui/TutorialContextPopupUi.h"

namespace tolvan {

void RegisterTutorialTypes() {
    TutorialDataDesc::RegisterType();
    TutorialContextPopupUi::RegisterType();
    TutorialAddon::RegisterType();
    TutorialAddonElement::RegisterType();
    OpenUiAddonElement::RegisterType();
}

}  // namespace tolvan
