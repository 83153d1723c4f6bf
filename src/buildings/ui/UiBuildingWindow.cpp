/*
 * Registers the common base of building windows and connects its optional close button to the
 * virtual Close, so a derived window's own closing steps run as well.
 */
#include "buildings/ui/UiBuildingWindow.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/views/ObjView.h"

namespace tolvan {

void UiBuildingWindow::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        engine::TypeRegistry::Register<UiBuildingWindow>("Tolvan.UiBuildingWindow")
            .Base<BaseWindow>()
            .Field("closeButton", &UiBuildingWindow::closeButton);
        return true;
    }();
    (void)registered;
}

void UiBuildingWindow::OnCreate() {
    BaseWindow::OnCreate();
    // Windows that wire their own header leave the button unset, which is valid.
    if (!closeButton) return;
    const engine::Handle<UiBuildingWindow> self(this);
    closeButton->AddListener([self] {
        if (UiBuildingWindow* window = self.Get()) window->Close();
    });
}

}  // namespace tolvan
