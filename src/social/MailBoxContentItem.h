#pragma once

// One row of the mail list: kind icon, header, the sender of a player's message, the time
// left to read it, the unread marker and the button that opens the mail.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "protocol/MailDataModule.h"
#include "social/MailExpiryCountdown.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MailBoxContentItem : public engine::Component {
public:
    engine::Handle<TolvanText> headerText;
    engine::Handle<TolvanText> timestampText;
    engine::Handle<TolvanText> playerNameText;
    engine::Handle<engine::Image> contentTypeIcon;
    engine::Handle<engine::GameObject> itemNotification;
    engine::Handle<TolvanButton> continueButton;
    protocol::MailDataModule mailData;
    MailExpiryCountdown expiry;
    bool hasMail = false;

    // Registers "Tolvan.MailBoxContentItem" (once).
    static void RegisterType();

    // The header as given: a player's mail text is shown as plain text, never looked up.
    void Setup(engine::SpriteRef icon, const std::string& header, const protocol::MailDataModule& mail);
    void SetVisualState(bool isUnread);
    void Update() override;
    static std::string FakeFriendName();
};

}  // namespace tolvan
