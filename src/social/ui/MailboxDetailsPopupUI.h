#pragma once

// The details view of one mail inside the mailbox popup, reused for every mail; its
// header's help button serves the mailbox as the back button. A quick-help or generic mail
// shows the time left to read it; a mail with attachments offers them to claim, a quick-help
// mail a way to where its goods are found.

#include <cstdint>
#include <functional>

#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "protocol/MailDataModule.h"
#include "social/MailExpiryCountdown.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MailboxDetailsPopupUI : public engine::Component {
public:
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> headlineText;
    engine::Handle<TolvanText> contentText;
    engine::Handle<TolvanText> timestampText;
    engine::Handle<TolvanButton> claimButton;
    engine::Handle<TolvanButton> quickHelpButton;
    engine::Handle<engine::Transform> attachmentsListParent;
    // One attachment row: an icon with the amount beside it.
    engine::Template rewardItemTemplate;
    protocol::MailDataModule mailData;
    MailExpiryCountdown expiry;

    // Registers "Tolvan.MailboxDetailsPopupUI" (once).
    static void RegisterType();

    void Setup(const protocol::MailDataModule& mail);
    void Awake() override;
    void Update() override;
    // The quick help's way to the first attachment's goods; without one, an error.
    void OnQuickHelpClicked();
    // Asks for the mail's attachments, then closes every window.
    void OnClaimClicked();
    // Where the goods of a desc are found; the quest feature's quick help installs it.
    static inline std::function<void(int32_t descId)> OpenQuickHelp;

private:
    void ShowAttachments();
    void AddAttachmentRow(const protocol::DescAmountModule& attachment);
};

}  // namespace tolvan
