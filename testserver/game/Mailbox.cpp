/*
 * Turns the scenario's mail data into the player's mail states and lists them to the client. Read
 * gives each mail its kind number and defaults, Send copies the whole box into one module and
 * stamps new mails on the way, and Find gives access to a single mail for changing it in place.
 */
#include "testserver/game/Mailbox.h"

#include <map>
#include <stdexcept>
#include <string>

#include "protocol/MailBoxResponseModule.h"
#include "testserver/game/GameSession.h"

namespace tolvan::testserver {

namespace {

std::int32_t KindOf(const std::string& kind) {
    static const std::map<std::string, std::int32_t> kinds = {
        {"quickHelp", Mailbox::QuickHelp}, {"reward", 1}, {"player", 2}, {"generic", 3}};
    const auto found = kinds.find(kind);
    if (found == kinds.end()) throw std::runtime_error("unknown mail kind \"" + kind + "\"");
    return found->second;
}

}  // namespace

std::vector<MailState> Mailbox::Read(const nlohmann::json& mails) {
    std::vector<MailState> read;
    for (const nlohmann::json& data : mails) {
        MailState mail;
        // The id is the one required field: without it at() throws, while the other fields have
        // defaults.
        mail.id = data.at("id").get<std::int32_t>();
        mail.type = KindOf(data.value("kind", "generic"));
        mail.header = data.value("header", "");
        mail.message = data.value("message", "");
        mail.mailDescId = data.value("mailDescId", -1);
        mail.expireDays = data.value("expireDays", 7);
        // Held in a named variable because items() only refers to the object it walks, and a
        // temporary could be gone before the loop runs.
        const nlohmann::json attachments = data.value("attachments", nlohmann::json::object());
        // Keys are desc ids as text: {"1200": 3} becomes 3 of 1200, and a key that does not start
        // with a number makes stoi throw.
        for (const auto& [descId, amount] : attachments.items())
            mail.attachments.push_back(Amount{std::stoi(descId), amount.get<std::int32_t>()});
        read.push_back(std::move(mail));
    }
    return read;
}

void Mailbox::Send(GameSession& session) {
    protocol::MailBoxResponseModule box;
    for (MailState& mail : session.Player().Mails) {
        // Zero marks a mail not yet listed. The stamp is written to the player's own mail, so
        // later listings repeat the first time.
        if (mail.sentTime == 0) mail.sentTime = session.Now();
        protocol::MailDataModule data;
        data.message = mail.message;
        data.senderId = -2;
        data.sentTime = mail.sentTime;
        data.isRead = mail.isRead;
        // The numbers of KindOf go out unchanged, so they must agree with MailTypes.
        data.type = static_cast<protocol::MailDataModule::MailTypes>(mail.type);
        data.mailDescId = mail.mailDescId;
        data.id = mail.id;
        data.expireDays = mail.expireDays;
        data.header = mail.header;
        for (const Amount& attachment : mail.attachments) data.attachments.emplace_back(attachment.descId, attachment.amount);
        box.mails.push_back(std::move(data));
    }
    session.Send(box);
}

MailState* Mailbox::Find(PlayerState& player, std::int32_t mailId) {
    for (MailState& mail : player.Mails)
        if (mail.id == mailId) return &mail;
    return nullptr;
}

}  // namespace tolvan::testserver
