#pragma once

// One row of the mail list: kind icon, header, the unread marker and the button that opens
// the mail.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "protocol/MailDataModule.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MailBoxContentItem : public engine::Component {
public:
    engine::Handle<TolvanText> headerText;
    engine::Handle<engine::Image> contentTypeIcon;
    engine::Handle<engine::GameObject> itemNotification;
    engine::Handle<TolvanButton> continueButton;
    protocol::MailDataModule mailData;

    // Registers "Tolvan.MailBoxContentItem" (once).
    static void RegisterType();

    // The header as given: a player's mail text is shown as plain text, never looked up.
    void Setup(engine::SpriteRef icon, const std::string& header, const protocol::MailDataModule& mail);
    void SetVisualState(bool isUnread);
};

}  // namespace tolvan
