#pragma once

// A full window: opening brings it to the front and puts it on the window manager's stack.

#include "ui/kernel/BaseUiElement.h"

namespace tolvan {

class BaseWindow : public BaseUiElement {
public:
    bool IsBgBlurred = true;
    bool PlayWindowOpenCloseSounds = true;

    // Registers "Tolvan.BaseWindow" (once).
    static void RegisterType();

    void Open() override;
    void Close() override;

    virtual bool BringUpperRightHudMenuToFront() const { return false; }
    virtual bool HasBlurredBackground() const { return IsBgBlurred; }
    // The window became the focused one (stacked, or every window above it left).
    virtual void OnFocus() {}

protected:
    void OnCreate() override;
    void OnCloseCallback(BaseUiElement* element) override;

private:
    // IsBgBlurred as the template set it.
    bool templateBgBlurred = true;
};

}  // namespace tolvan
