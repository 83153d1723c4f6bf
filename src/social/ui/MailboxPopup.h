#pragma once

// The player's mails: a list with an icon per kind and, inside the same popup, the details
// of one mail. Leaving the details marks the mail read (reward mails follow their claim).

#include <string>

#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"
#include "protocol/MailDataModule.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class MailBoxContentItem;
class MailboxDetailsPopupUI;

class MailboxPopup : public BasePopup {
public:
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<MailBoxContentItem> mailBoxContentItem;
    engine::Handle<MailboxDetailsPopupUI> mailBoxContentDetails;
    engine::Handle<engine::Transform> mailBoxContentContainer;
    engine::SpriteRef playerMailIcon;
    engine::SpriteRef quickHelpMailIcon;
    engine::SpriteRef genericMailIcon;
    engine::SpriteRef rewardMailIcon;

    // Registers "Tolvan.MailboxPopup" (once).
    static void RegisterType();

    // The mail's own texts; a mail desc's localized name and description fill the empty ones.
    static void GetHeaderAndMessage(const protocol::MailDataModule& module, std::string& header, std::string& message);

    void Open() override;
    void Close() override;
    void Setup();
    engine::SpriteRef SetMailboxContentItemIcon(const protocol::MailDataModule& module) const;
    void OnCloseDetails();
    void SetActiveMailRead();

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnNewMailUpdated();
    void OpenDetails(const protocol::MailDataModule& mail);
    bool DetailsShown() const;
};

}  // namespace tolvan
