#pragma once

// A full window: opening brings it to the front and puts it on the window manager's stack.

#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/IUiWindow.h"

namespace tolvan {

class BaseWindow : public BaseUiElement, public IUiWindow {
public:
    bool IsBgBlurred = true;
    bool PlayWindowOpenCloseSounds = true;
    // The upper-right menu's child index before this window raised it; -1 while not raised.
    int initialUpperHudIndex = -1;

    // Registers "Tolvan.BaseWindow" (once).
    static void RegisterType();

    void Open() override;
    void Close() override;

    // A window that shows prices keeps the currency bar's corner menu above itself while
    // it is open.
    virtual bool BringUpperRightHudMenuToFront() const { return false; }
    bool HasBlurredBackground() const override { return IsBgBlurred; }
    // The window became the focused one (stacked, or every window above it left).
    void OnFocus() override {}

protected:
    void OnCreate() override;
    void OnCloseCallback(BaseUiElement* element) override;

private:
    // IsBgBlurred as the template set it.
    bool templateBgBlurred = true;
};

}  // namespace tolvan
