#include "social/MailBox.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "protocol/MailSetReadRequestModule.h"

namespace tolvan {

void MailBox::Update(const protocol::MailBoxResponseModule& response) {
    Mails.assign(response.mails.begin(), response.mails.end());
    Game::EventBus().Post<TolvanEvent::OnNewMailUpdated>();
}

void MailBox::SetRead(int32_t mailId) {
    for (protocol::MailDataModule& mail : Mails) {
        if (mail.id == mailId) mail.isRead = true;
    }
    protocol::MailSetReadRequestModule request;
    request.mailId = mailId;
    if (!ModuleSender::SendToServer(request)) engine::Debug::LogError("MailBox: no connection to mark mail read");
}

}  // namespace tolvan
