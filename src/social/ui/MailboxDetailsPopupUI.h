#pragma once

// The details view of one mail inside the mailbox popup, reused for every mail; its
// header's help button serves the mailbox as the back button.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "protocol/MailDataModule.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MailboxDetailsPopupUI : public engine::Component {
public:
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> headlineText;
    engine::Handle<TolvanText> contentText;
    protocol::MailDataModule mailData;

    // Registers "Tolvan.MailboxDetailsPopupUI" (once).
    static void RegisterType();

    void Setup(const protocol::MailDataModule& mail);
};

}  // namespace tolvan
