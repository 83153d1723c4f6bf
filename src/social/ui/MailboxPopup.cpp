/*
 * Fills a popup with one row per mail in Game::MailBox() and swaps that list for a details panel
 * when a row's button is tapped. Setup is the one place that builds rows: Open and the
 * OnNewMailUpdated event both run it, and it starts by hiding the details. Which view is up is not
 * stored in a field but read from the details object's active flag. The back button and Close
 * leave the details through OnCloseDetails, which ends in SetActiveMailRead.
 */
#include "social/ui/MailboxPopup.h"

#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/MailBox.h"
#include "social/MailBoxContentItem.h"
#include "social/records/MailDesc.h"
#include "social/ui/MailboxDetailsPopupUI.h"
#include "world/design/DesignDB.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

using MailTypes = protocol::MailDataModule::MailTypes;

// The static local's initializer runs on the first call only, so other types may call this from
// their own registration without registering anything twice.
void MailboxPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        MailBoxContentItem::RegisterType();
        MailboxDetailsPopupUI::RegisterType();
        engine::TypeRegistry::Register<MailboxPopup>("Tolvan.MailboxPopup")
            .Base<BasePopup>()
            .Field("closeButton", &MailboxPopup::closeButton)
            .Field("mailBoxContentItem", &MailboxPopup::mailBoxContentItem)
            .Field("mailBoxContentDetails", &MailboxPopup::mailBoxContentDetails)
            .Field("mailBoxContentContainer", &MailboxPopup::mailBoxContentContainer)
            .FieldWith("playerMailIcon", engine::SpriteFieldReader(&MailboxPopup::playerMailIcon))
            .FieldWith("quickHelpMailIcon", engine::SpriteFieldReader(&MailboxPopup::quickHelpMailIcon))
            .FieldWith("genericMailIcon", engine::SpriteFieldReader(&MailboxPopup::genericMailIcon))
            .FieldWith("rewardMailIcon", engine::SpriteFieldReader(&MailboxPopup::rewardMailIcon));
        return true;
    }();
    (void)registered;
}

// Each text is decided by itself: a mail with header "Hi", an empty message and a desc id keeps
// "Hi" and takes only the message from the desc. An id of -1 means there is no desc, and when the
// desc cannot be found the empty texts stay empty.
void MailboxPopup::GetHeaderAndMessage(const protocol::MailDataModule& module, std::string& header,
                                       std::string& message) {
    header = module.header;
    message = module.message;
    if (module.mailDescId == -1 || (!header.empty() && !message.empty())) return;
    DesignDB* db = GetDesignDb();
    const auto desc = db != nullptr ? db->GetById<MailDesc>(module.mailDescId) : nullptr;
    if (!desc) return;
    if (header.empty()) header = LocalizableString::Get(desc->locaName);
    if (message.empty()) message = LocalizableString::Get(desc->LocaDescription());
}

// A desc id takes precedence over the mail's type. If the id is set but the desc is not found, the
// result is a null sprite and not the type's icon, so the four icon fields serve only mails whose
// id is -1.
engine::SpriteRef MailboxPopup::SetMailboxContentItemIcon(const protocol::MailDataModule& module) const {
    if (module.mailDescId != -1) {
        DesignDB* db = GetDesignDb();
        const auto desc = db != nullptr ? db->GetById<MailDesc>(module.mailDescId) : nullptr;
        return desc ? desc->Icon : nullptr;
    }
    switch (module.type) {
        case MailTypes::QuickHelp: return quickHelpMailIcon;
        case MailTypes::Reward: return rewardMailIcon;
        case MailTypes::PlayerMessage: return playerMailIcon;
        case MailTypes::Generic: return genericMailIcon;
    }
    // Reached when the type holds a value outside the four cases.
    return nullptr;
}

void MailboxPopup::OnCreate() {
    BasePopup::OnCreate();
    if (closeButton) {
        closeButton->AddListener([self = engine::Handle<MailboxPopup>(this)] {
            if (MailboxPopup* popup = self.Get()) popup->Close();
        });
    }
}

void MailboxPopup::OnSubscribe() {
    BasePopup::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::OnNewMailUpdated>(this, &MailboxPopup::OnNewMailUpdated);
}

void MailboxPopup::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnNewMailUpdated>(this, &MailboxPopup::OnNewMailUpdated);
    BasePopup::OnUnsubscribe();
}

void MailboxPopup::OnNewMailUpdated() { Setup(); }

void MailboxPopup::Open() {
    const engine::Handle<MailboxPopup> self(this);
    BasePopup::Open();
    // The base Open may run code that destroys this popup, so the handle made before the call is
    // checked before any member is touched again.
    if (self) Setup();
}

void MailboxPopup::Close() {
    BasePopup::Close();
    // Closing straight from the details counts as leaving them. Without the check, closing from
    // the list would run the read marking for whichever mail the hidden details still hold.
    if (DetailsShown()) OnCloseDetails();
}

bool MailboxPopup::DetailsShown() const {
    const MailboxDetailsPopupUI* details = mailBoxContentDetails.Get();
    return details != nullptr && details->gameObject()->activeSelf();
}

void MailboxPopup::Setup() {
    // Hidden directly and not through OnCloseDetails, so a rebuild does not itself mark the open
    // mail read.
    if (MailboxDetailsPopupUI* details = mailBoxContentDetails.Get()) details->gameObject()->SetActive(false);
    engine::Transform* list = mailBoxContentContainer.Get();
    if (list == nullptr || !mailBoxContentItem) {
        engine::Debug::LogError("MailboxPopup: the template has no entry or list");
        return;
    }
    list->gameObject()->SetActive(true);
    // The rows are collected first and destroyed afterwards, because destroying a child during the
    // index loop would shift the later ones and skip some. The template is spared since it may be
    // a child of the list itself and is copied again below.
    std::vector<engine::GameObject*> rows;
    for (int i = 0; i < list->childCount(); ++i) {
        engine::GameObject* child = list->GetChild(i)->gameObject();
        if (child != mailBoxContentItem->gameObject()) rows.push_back(child);
    }
    for (engine::GameObject* row : rows) engine::Object::DestroyImmediate(row);
    for (const protocol::MailDataModule& mail : Game::MailBox().Mails) {
        engine::SpriteRef icon = SetMailboxContentItemIcon(mail);
        engine::GameObject* copy = engine::Object::Instantiate(mailBoxContentItem->gameObject(), list);
        auto* item = copy != nullptr ? copy->GetComponent<MailBoxContentItem>() : nullptr;
        if (item == nullptr) continue;
        copy->SetActive(true);
        // The flag is inverted: true is passed for an unread mail.
        item->SetVisualState(!mail.isRead);
        std::string header, message;
        GetHeaderAndMessage(mail, header, message);
        item->Setup(std::move(icon), header, mail);
        if (item->continueButton) {
            // The mail is captured by value, so the tap still has its data if the mailbox's own
            // list has changed since the row was built.
            item->continueButton->AddListener([self = engine::Handle<MailboxPopup>(this), mail] {
                if (MailboxPopup* popup = self.Get()) popup->OpenDetails(mail);
            });
        }
    }
}

void MailboxPopup::OpenDetails(const protocol::MailDataModule& mail) {
    MailboxDetailsPopupUI* details = mailBoxContentDetails.Get();
    if (details == nullptr) return;
    if (engine::Transform* list = mailBoxContentContainer.Get()) list->gameObject()->SetActive(false);
    details->gameObject()->SetActive(true);
    details->Setup(mail);
    if (details->header && details->header->HelpButton) {
        TolvanButton* back = details->header->HelpButton.Get();
        back->gameObject()->SetActive(true);
        // Every opening adds a listener to the same button; without clearing, the second mail
        // opened would leave two of them running on one tap.
        back->RemoveAllListeners();
        back->AddListener([self = engine::Handle<MailboxPopup>(this)] {
            MailboxPopup* popup = self.Get();
            if (popup == nullptr) return;
            // The list is shown here and not in OnCloseDetails, because Close uses that method too
            // and needs no list behind it.
            if (engine::Transform* list = popup->mailBoxContentContainer.Get()) list->gameObject()->SetActive(true);
            popup->OnCloseDetails();
        });
    }
}

void MailboxPopup::OnCloseDetails() {
    MailboxDetailsPopupUI* details = mailBoxContentDetails.Get();
    if (details == nullptr) return;
    details->gameObject()->SetActive(false);
    if (details->header && details->header->HelpButton) {
        details->header->HelpButton->gameObject()->SetActive(false);
        details->header->HelpButton->RemoveAllListeners();
    }
    SetActiveMailRead();
}

void MailboxPopup::SetActiveMailRead() {
    const MailboxDetailsPopupUI* details = mailBoxContentDetails.Get();
    if (details == nullptr) return;
    // Works on the mail held by the details panel, so it must run while that panel still holds the
    // mail being left. A mail already read causes no second SetRead.
    const protocol::MailDataModule& mail = details->mailData;
    // A reward mail leaves the list once claimed; it is never marked read here.
    if (mail.type == MailTypes::Reward || mail.isRead) return;
    Game::MailBox().SetRead(mail.id);
}

}  // namespace tolvan
