/*
 * Fills one mail row and keeps its time left running. Setup copies the mail, sets the parts that
 * are wired up and starts the countdown; from then on Update passes each frame to that countdown,
 * which writes into the timestamp text. Parts whose handle is empty are skipped, so a row may lack
 * some of them.
 */
#include "engine/scene/TypeBuilder.h"
#include "social/MailBoxContentItem.h"

#include <utility>

#include "core/loca/Loca.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/FakeFriendConfigDesc.h"

namespace tolvan {

void MailBoxContentItem::RegisterType() {
    // The static's initializer runs on the first call only, so later calls register nothing again.
    static const bool registered = [] {
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<MailBoxContentItem>("Tolvan.MailBoxContentItem")
            .Field("headerText", &MailBoxContentItem::headerText)
            .Field("timestampText", &MailBoxContentItem::timestampText)
            .Field("playerNameText", &MailBoxContentItem::playerNameText)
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
    if (continueButton && continueButton->TextComponent)
        continueButton->TextComponent->SetText(Loca::GetExternal("popup.mail.continue"));
    if (TolvanText* sender = playerNameText.Get()) {
        const bool fromPlayer = mail.type == protocol::MailDataModule::MailTypes::PlayerMessage;
        // Set both ways, so a row filled again with another kind of mail hides the sender it
        // showed before.
        sender->gameObject()->SetActive(fromPlayer);
        // Player messages come from the stand-in friend, the one player who writes.
        if (fromPlayer) sender->SetText(Loca::GetExternal("popup.mail.recievedfrom") + " " + FakeFriendName());
    }
    expiry.Start(mail);
    // Set last, so Update never ticks a countdown that has not been started.
    hasMail = true;
}

void MailBoxContentItem::Update() {
    if (hasMail) expiry.Tick(timestampText);
}

std::string MailBoxContentItem::FakeFriendName() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    // Without a front end or a description the name is empty, and Setup then shows just the lead
    // and a space.
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().FakeFriendDesc() : nullptr;
    return desc != nullptr ? Loca::GetExternal(desc->locaName) : std::string();
}

void MailBoxContentItem::SetVisualState(bool isUnread) {
    if (engine::GameObject* marker = itemNotification.Get()) marker->SetActive(isUnread);
}

}  // namespace tolvan
