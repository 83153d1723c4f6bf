#pragma once

// The notices of the open-source software in the client.

#include "engine/scene/Handle.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class LicensePopup : public BasePopup {
public:
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> licenseText;

    // Registers "Tolvan.LicensePopup" (once).
    static void RegisterType();

protected:
    void OnCreate() override;
};

}  // namespace tolvan
