#pragma once

// A window shown as a popup: opening runs its set-up delegate first.

#include <functional>

#include "ui/kernel/BaseWindow.h"

namespace tolvan {

class BasePopup : public BaseWindow {
public:
    std::function<void(BasePopup&)> SetupDelegate;

    BasePopup() = default;
    // The set-up delegate belongs to the original's caller.
    BasePopup(const BasePopup& other) : BaseWindow(other) {}
    BasePopup& operator=(const BasePopup& other) {
        BaseWindow::operator=(other);
        return *this;
    }

    // Registers "Tolvan.BasePopup" (once).
    static void RegisterType();

    void Open() override;
};

}  // namespace tolvan
