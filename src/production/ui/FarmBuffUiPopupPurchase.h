#pragma once

// The farm-buff window's purchase popup. Buying goes through the shared confirmation and
// substitution popups, so this one only opens as any popup does.

#include "ui/kernel/BasePopup.h"

namespace tolvan {

class FarmBuffUiPopupPurchase : public BasePopup {
public:
    // Registers "Tolvan.FarmBuffUiPopupPurchase" (once).
    static void RegisterType();

    void Setup() {}
};

}  // namespace tolvan
