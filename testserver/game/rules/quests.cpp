// Claims of quests and the expedition crates. The journal's chapters and the daily quests
// are claimed from the player's quest book; this server gives the player no expeditions, so a
// real server's answer to those requests is a refusal: it is logged and the state the client
// should show (empty) is sent again, so that a client that drew the change early is corrected.

#include <string>

#include "protocol/DailyQuestClaimRequestModule.h"
#include "protocol/ExpeditionFillSlotRequestModule.h"
#include "protocol/ExpeditionUpdateResponseModule.h"
#include "protocol/QuestClaimRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/QuestBook.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

void ClaimQuest(GameSession& session, const protocol::QuestClaimRequestModule& request) {
    QuestBook::ClaimChapter(session, request.descId);
}

void ClaimDailyQuest(GameSession& session, const protocol::DailyQuestClaimRequestModule& request) {
    QuestBook::ClaimDailyQuest(session, request.index);
}

void FillExpeditionCrate(GameSession& session, const protocol::ExpeditionFillSlotRequestModule& request) {
    protocol::ExpeditionUpdateResponseModule none;
    none.descId = request.descId;
    session.Send(none);
    session.Log("filling crate " + std::to_string(request.slotIndex) + " of expedition " +
                std::to_string(request.descId) + " refused: the player has no expedition");
}

}  // namespace

void RegisterQuestRules(RuleTable& table) {
    table.Add<protocol::QuestClaimRequestModule>(&ClaimQuest);
    table.Add<protocol::DailyQuestClaimRequestModule>(&ClaimDailyQuest);
    table.Add<protocol::ExpeditionFillSlotRequestModule>(&FillExpeditionCrate);
}

}  // namespace tolvan::testserver
