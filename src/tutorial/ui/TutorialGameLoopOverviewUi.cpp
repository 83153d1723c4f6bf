/*
 * Registers a window with a single confirm button and, on creation, wires that button to close it.
 */
#include "tutorial/ui/TutorialGameLoopOverviewUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void TutorialGameLoopOverviewUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        engine::TypeRegistry::Register<TutorialGameLoopOverviewUi>("Tolvan.TutorialGameLoopOverviewUi")
            .Base<BaseWindow>()
            .Field("confirmButton", &TutorialGameLoopOverviewUi::confirmButton);
        return true;
    }();
    (void)registered;
}

void TutorialGameLoopOverviewUi::OnCreate() {
    BaseWindow::OnCreate();
    if (TolvanButton* button = confirmButton.Get()) {
        // Captures a handle, not this, so a press after the window's destruction finds nothing and
        // is ignored. A template without the button simply gets no listener.
        button->AddListener([self = engine::Handle<TutorialGameLoopOverviewUi>(this)] {
            if (TutorialGameLoopOverviewUi* window = self.Get()) window->Close();
        });
    }
}

}  // namespace tolvan
