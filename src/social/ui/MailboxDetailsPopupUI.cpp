#include "social/ui/MailboxDetailsPopupUI.h"

#include <string>

#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/ui/MailboxPopup.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void MailboxDetailsPopupUI::RegisterType() {
    static const bool registered = [] {
        PopupHeader::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<MailboxDetailsPopupUI>("Tolvan.MailboxDetailsPopupUI")
            .Field("header", &MailboxDetailsPopupUI::header)
            .Field("headlineText", &MailboxDetailsPopupUI::headlineText)
            .Field("contentText", &MailboxDetailsPopupUI::contentText)
            .Field("timestampText", &MailboxDetailsPopupUI::timestampText)
            .Field("claimButton", &MailboxDetailsPopupUI::claimButton)
            .Field("quickHelpButton", &MailboxDetailsPopupUI::quickHelpButton);
        return true;
    }();
    (void)registered;
}

void MailboxDetailsPopupUI::Setup(const protocol::MailDataModule& mail) {
    mailData = mail;
    std::string headline, message;
    MailboxPopup::GetHeaderAndMessage(mail, headline, message);
    if (headlineText) headlineText->SetText(headline);
    if (contentText) contentText->SetText(message);
    expiry.Start(mail);
    using Kind = protocol::MailDataModule::MailTypes;
    const bool quickHelp = mail.type == Kind::QuickHelp;
    const bool timed = quickHelp || mail.type == Kind::Generic;
    if (TolvanText* time = timestampText.Get()) {
        time->gameObject()->SetActive(timed);
        if (quickHelp) time->SetText(expiry.Line());
    }
    if (TolvanButton* claim = claimButton.Get()) {
        if (claim->TextComponent) claim->TextComponent->SetText(Loca::GetExternal("popup.mail.readmore.claim"));
        claim->gameObject()->SetActive(!quickHelp && !mail.attachments.empty());
    }
    if (TolvanButton* help = quickHelpButton.Get()) {
        if (help->TextComponent) help->TextComponent->SetText(Loca::GetExternal("popup.mail.readmore.showme"));
        help->gameObject()->SetActive(quickHelp);
    }
}

void MailboxDetailsPopupUI::Awake() {
    if (TolvanButton* help = quickHelpButton.Get())
        help->AddListener(Delegate<>(this, &MailboxDetailsPopupUI::OnQuickHelpClicked));
}

void MailboxDetailsPopupUI::Update() {
    if (timestampText && timestampText->gameObject()->activeSelf()) expiry.Tick(timestampText);
}

void MailboxDetailsPopupUI::OnQuickHelpClicked() {
    // Every window goes before the help shows its way, so a window the help opens (the
    // world map, the build menu, the shop) stays open.
    if (UiManager* ui = Game::UI().Get()) ui->WindowsStackManager().ClearStack();
    if (mailData.attachments.empty()) {
        engine::Debug::LogError("Cannot execute QuickHelp as the mail has no attachments");
        return;
    }
    CallHook(OpenQuickHelp, "MailboxDetailsPopupUI", "the quick help", mailData.attachments.front().descId);
}

}  // namespace tolvan
