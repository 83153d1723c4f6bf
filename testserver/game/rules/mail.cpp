// The mailbox: a mail is marked read once, on the client's word; a mail's attachments are
// handed over once and the mail leaves the box. Whatever the answer, the client gets the
// mailbox as it now stands, the refusal being that nothing in it changed.

#include <algorithm>
#include <string>

#include "protocol/MailClaimRewardsRequestModule.h"
#include "protocol/MailSetReadRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Mailbox.h"
#include "testserver/game/PlayerState.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/ShopGrants.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

void Refuse(GameSession& session, const std::string& what) {
    session.Log("mail request refused: " + what);
    Mailbox::Send(session);
}

void SetRead(GameSession& session, const protocol::MailSetReadRequestModule& request) {
    MailState* mail = Mailbox::Find(session.Player(), request.mailId);
    if (mail == nullptr) return Refuse(session, "no mail " + std::to_string(request.mailId));
    if (mail->isRead) return Refuse(session, "mail " + std::to_string(request.mailId) + " is read already");
    mail->isRead = true;
    Mailbox::Send(session);
}

void Claim(GameSession& session, const protocol::MailClaimRewardsRequestModule& request) {
    PlayerState& player = session.Player();
    MailState* mail = Mailbox::Find(player, request.mailId);
    const std::string id = std::to_string(request.mailId);
    if (mail == nullptr) return Refuse(session, "no mail " + id);
    if (mail->type == Mailbox::QuickHelp) return Refuse(session, "mail " + id + " is a hint with nothing to claim");
    if (mail->attachments.empty()) return Refuse(session, "mail " + id + " has nothing to claim");
    const std::vector<Amount> attachments = mail->attachments;
    player.Mails.erase(std::remove_if(player.Mails.begin(), player.Mails.end(),
                                      [&request](const MailState& held) { return held.id == request.mailId; }),
                       player.Mails.end());
    ShopGrants::Grant(session, attachments);
    session.Log("mail " + id + " claimed");
    Mailbox::Send(session);
}

}  // namespace

void RegisterMailRules(RuleTable& table) {
    table.Add<protocol::MailSetReadRequestModule>(&SetRead);
    table.Add<protocol::MailClaimRewardsRequestModule>(&Claim);
}

}  // namespace tolvan::testserver
