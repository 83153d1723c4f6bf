#pragma once

// Lists the event items an event's end took back and the coins paid for them.

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/math/Transform.h"
#include "protocol/EventEndedResponseModule.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class EventCompensationPopup : public BasePopup {
public:
    engine::Handle<PopupHeader> header;
    // An EventItemRemovedUi.
    engine::Template entryTemplate;
    engine::Handle<TolvanButton> okButton;
    engine::Handle<TolvanText> coinAmountText;
    engine::Handle<engine::Transform> contentAnchor;

    // Registers "Tolvan.EventCompensationPopup" (once).
    static void RegisterType();

    void Setup(const protocol::EventEndedResponseModule& response);

protected:
    void OnCreate() override;
};

}  // namespace tolvan
