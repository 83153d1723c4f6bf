#include "tutorial/feature/TutorialTypes.h"

#include "tutorial/records/TutorialDataDesc.h"
#include "tutorial/ui/TutorialContextPopupUi.h"

namespace tolvan {

void RegisterTutorialTypes() {
    TutorialDataDesc::RegisterType();
    TutorialContextPopupUi::RegisterType();
}

}  // namespace tolvan
