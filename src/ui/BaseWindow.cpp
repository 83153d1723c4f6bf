#include "ui/BaseWindow.h"

#include "core/Game.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/UiManager.h"
#include "ui/WindowsStackManager.h"

namespace tolvan {

void BaseWindow::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        engine::TypeRegistry::Register<BaseWindow>("Tolvan.BaseWindow")
            .Base<BaseUiElement>()
            .Field("IsBgBlurred", &BaseWindow::IsBgBlurred)
            .Field("PlayWindowOpenCloseSounds", &BaseWindow::PlayWindowOpenCloseSounds);
        return true;
    }();
    (void)registered;
}

void BaseWindow::Open() {
    BaseUiElement::Open();
    BringToFront();
    if (UiManager* ui = Game::UI().Get()) ui->WindowsStackManager().StackWindow(this);
}

void BaseWindow::Close() { BaseUiElement::Close(); }

void BaseWindow::OnCloseCallback(BaseUiElement* element) {
    // A window that switched its blur off is blurred again next time unless it switches it
    // off again.
    IsBgBlurred = true;
    BaseUiElement::OnCloseCallback(element);
}

}  // namespace tolvan
