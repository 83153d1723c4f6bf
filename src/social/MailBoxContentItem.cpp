#include "engine/scene/TypeBuilder.h"
#include "social/MailBoxContentItem.h"

#include <utility>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void MailBoxContentItem::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<MailBoxContentItem>("Tolvan.MailBoxContentItem")
            .Field("headerText", &MailBoxContentItem::headerText)
            .Field("contentTypeIcon", &MailBoxContentItem::contentTypeIcon)
            .Field("itemNotification", &MailBoxContentItem::itemNotification)
            .Field("continueButton", &MailBoxContentItem::continueButton);
        return true;
    }();
    (void)registered;
}

void MailBoxContentItem::Setup(engine::SpriteRef icon, const std::string& header,
                               const protocol::MailDataModule& mail) {
    mailData = mail;
    if (contentTypeIcon) contentTypeIcon->SetSprite(std::move(icon));
    if (headerText) headerText->SetText(header);
}

void MailBoxContentItem::SetVisualState(bool isUnread) {
    if (engine::GameObject* marker = itemNotification.Get()) marker->SetActive(isUnread);
}

}  // namespace tolvan
