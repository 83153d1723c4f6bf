#pragma once

// The house's window on the farm: it asks before going inside (the own house, or on a
// friend's farm that friend's house) and, on the own farm, offers the house's upgrade.

#include "buildings/ui/UiBuildingWindow.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class UpgradeBuildingButton;

class EnterHomeInteriorConfirmationUi : public UiBuildingWindow {
public:
    static constexpr const char* EnterButtonUiIdentifier = "EnterHomeInterior.Confirmation";

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> messageText;
    engine::Handle<TolvanButton> enterButton;
    engine::Handle<UpgradeBuildingButton> upgradeButton;

    // Registers "Tolvan.EnterHomeInteriorConfirmationUi" (once).
    static void RegisterType();

    void Open() override;
    void Enter();

protected:
    void OnCreate() override;
    // The enter button is a tutorial target while the window is subscribed.
    void OnSubscribe() override;
    void OnUnsubscribe() override;
};

}  // namespace tolvan
