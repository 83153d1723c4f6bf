#include "ui/feature/UiWindowTemplates.h"

#include "ui/bubbles/NamePlateUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/SimpleTextPopup.h"

namespace tolvan {

// The rest come from the visual database's UI templates (UiManager::ElementTemplate): these
// two kinds have no field there.
void RegisterUiWindowTemplates() {
    UiManager::RegisterContentTemplate<SimpleTextPopup>("SimpleTextPopup");
    UiManager::RegisterContentTemplate<NamePlateUi>("NamePlateUi");
}

}  // namespace tolvan
