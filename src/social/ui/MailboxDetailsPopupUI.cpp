#include "social/ui/MailboxDetailsPopupUI.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/ui/MailboxPopup.h"

namespace tolvan {

void MailboxDetailsPopupUI::RegisterType() {
    static const bool registered = [] {
        PopupHeader::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<MailboxDetailsPopupUI>("Tolvan.MailboxDetailsPopupUI")
            .Field("header", &MailboxDetailsPopupUI::header)
            .Field("headlineText", &MailboxDetailsPopupUI::headlineText)
            .Field("contentText", &MailboxDetailsPopupUI::contentText);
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
}

}  // namespace tolvan
