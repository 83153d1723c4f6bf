#include "ui/kernel/IUiSounds.h"
#include "ui/kernel/BaseWindow.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/IRewardPositionWindow.h"
#include "ui/kernel/IWindowManagerParts.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"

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
    if (PlayWindowOpenCloseSounds) {
        if (IUiSounds* sounds = IUiSounds::Reach("BaseWindow")) sounds->PlayWindowFadeIn();
    }
    BringToFront();
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<BaseWindow> self(this);
    ui->WindowsStackManager().StackWindow(this);
    // A focus handler may have closed or destroyed the window.
    if (!self) return;
    if (dynamic_cast<IRewardPositionWindow*>(this) != nullptr) ui->SetOpenRewardWindow(this);
    if (BringUpperRightHudMenuToFront() && initialUpperHudIndex < 0) {
        if (IWindowManagerParts* parts = IWindowManagerParts::Reach("BaseWindow")) {
            initialUpperHudIndex = parts->RaiseUpperRightHudMenu(*ui);
        }
    }
}

void BaseWindow::Close() {
    const engine::Handle<BaseWindow> self(this);
    BaseUiElement::Close();
    if (!self) return;
    if (PlayWindowOpenCloseSounds) {
        if (IUiSounds* sounds = IUiSounds::Reach("BaseWindow")) sounds->PlayWindowFadeOut();
    }
    UiManager* ui = Game::UI().Get();
    // A tooltip opened from this window would otherwise float over what comes next.
    if (ui != nullptr) {
        if (IWindowManagerParts* parts = IWindowManagerParts::Reach("BaseWindow")) parts->CloseTooltip(*ui);
    }
    if (ui != nullptr && dynamic_cast<IRewardPositionWindow*>(this) != nullptr) ui->SetOpenRewardWindow(nullptr);
    if (ui != nullptr && initialUpperHudIndex >= 0) {
        // Only once per raise: a window opened twice without a close raised the menu once.
        if (IWindowManagerParts* parts = IWindowManagerParts::Reach("BaseWindow")) {
            parts->RestoreUpperRightHudMenu(*ui, initialUpperHudIndex);
        }
        initialUpperHudIndex = -1;
    }
}

void BaseWindow::OnCreate() {
    BaseUiElement::OnCreate();
    templateBgBlurred = IsBgBlurred;
}

void BaseWindow::OnCloseCallback(BaseUiElement* element) {
    // A window that switched its blur off is blurred again next time unless it switches it
    // off again; one whose template says no blur stays without.
    IsBgBlurred = templateBgBlurred;
    BaseUiElement::OnCloseCallback(element);
}

}  // namespace tolvan
