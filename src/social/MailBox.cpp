/*
 * Holds the server's mail list and turns reading and claiming into requests. Both requests look
 * the mail up by id, check it against the last list and send just the id; neither touches the
 * local copy, so a mail still counts as unread here until Update brings a new list.
 */
#include "social/MailBox.h"

#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "protocol/MailClaimRewardsRequestModule.h"
#include "protocol/MailSetReadRequestModule.h"

namespace tolvan {

void MailBox::Update(const protocol::MailBoxResponseModule& response) {
    // Replaces the whole list before the event goes out, so listeners read the new mails. Pointers
    // handed out earlier by GetMail must not be used after this.
    Mails.assign(response.mails.begin(), response.mails.end());
    Game::EventBus().Post<TolvanEvent::OnNewMailUpdated>();
}

const protocol::MailDataModule* MailBox::GetMail(int32_t mailId) const {
    for (const protocol::MailDataModule& mail : Mails)
        if (mail.id == mailId) return &mail;
    return nullptr;
}

void MailBox::SetRead(int32_t mailId) {
    const protocol::MailDataModule* mail = GetMail(mailId);
    if (mail == nullptr) return;
    if (mail->isRead) {
        engine::Debug::LogError("Can't set mail as read: Mail with id " + std::to_string(mailId) +
                                " is already marked as read!");
        return;
    }
    protocol::MailSetReadRequestModule request;
    request.mailId = mailId;
    if (!ModuleSender::SendToServer(request)) engine::Debug::LogError("MailBox: no connection to mark mail read");
}

void MailBox::ClaimRewards(int32_t mailId) {
    const protocol::MailDataModule* mail = GetMail(mailId);
    if (mail == nullptr) return;
    const std::string id = std::to_string(mailId);
    // Tested before the attachments, so a quick-help mail without any is reported by its type.
    if (mail->type == protocol::MailDataModule::MailTypes::QuickHelp) {
        engine::Debug::LogError("Can't claim rewards for mail with id " + id + ", as mail type is QuickHelp!");
        return;
    }
    if (mail->attachments.empty()) {
        engine::Debug::LogError("Can't claim rewards for mail with id " + id + ", as mail contains no rewards!");
        return;
    }
    protocol::MailClaimRewardsRequestModule request;
    request.mailId = mailId;
    if (!ModuleSender::SendToServer(request)) engine::Debug::LogError("MailBox: no connection to claim the mail");
}

}  // namespace tolvan
