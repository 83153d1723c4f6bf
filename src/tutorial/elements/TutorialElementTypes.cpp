#include "tutorial/elements/TutorialElementTypes.h"

#include "tutorial/elements/DelayAddonElement.h"
#include "tutorial/elements/HideHelpMessageAddonElement.h"
#include "tutorial/elements/HideOrderboardVisualsAddonElement.h"
#include "tutorial/elements/LockAllAddonElement.h"
#include "tutorial/elements/RemoveDelayedActionsAddonElement.h"
#include "tutorial/elements/ShowHelpMessageAddonElement.h"
#include "tutorial/elements/WaitForCropAddonElement.h"
#include "tutorial/elements/WaitForNpcInteractedAddonElement.h"
#include "tutorial/elements/WaitForObjectAddonElement.h"
#include "tutorial/elements/WaitForSceneGroupAddonElement.h"
#include "tutorial/elements/WaitForUiClosedAddonElement.h"
#include "tutorial/elements/WaitForUiOpenAddonElement.h"

namespace tolvan {

void RegisterTutorialElementTypes() {
    // Waiting.
    DelayAddonElement::RegisterType();
    WaitForCropAddonElement::RegisterType();
    WaitForObjectAddonElement::RegisterType();
    WaitForUiClosedAddonElement::RegisterType();
    WaitForUiOpenAddonElement::RegisterType();
    WaitForNpcInteractedAddonElement::RegisterType();
    WaitForSceneGroupAddonElement::RegisterType();
    // Interface and locks.
    LockAllAddonElement::RegisterType();
    HideOrderboardVisualsAddonElement::RegisterType();
    RemoveDelayedActionsAddonElement::RegisterType();
    ShowHelpMessageAddonElement::RegisterType();
    HideHelpMessageAddonElement::RegisterType();
}

}  // namespace tolvan
