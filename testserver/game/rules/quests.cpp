// Claims of quests and the cargo and expedition crates. The journal's chapters and the
// daily quests are claimed from the player's quest book; this server gives the player no
// cargo boats or expeditions, so a real server's answer to those requests is a refusal: it
// is logged and the state the client should show (empty) is sent again, so that a client
// that drew the change early is corrected.

#include <string>

#include "protocol/CargoAskForHelpRequestModule.h"
#include "protocol/CargoCollectRewardRequestModule.h"
#include "protocol/CargoFillSlotFromFriendRequestModule.h"
#include "protocol/CargoFillSlotRequestModule.h"
#include "protocol/CargoFriendHelpSeenRequestModule.h"
#include "protocol/CargoboardUpdateResponseModule.h"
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

std::string Crate(std::int32_t cargo, std::int32_t slot) {
    return "crate " + std::to_string(slot) + " of boat " + std::to_string(cargo);
}

void RefuseCargo(GameSession& session, const std::string& what) {
    session.Send(protocol::CargoboardUpdateResponseModule(session.Player().PlayerId, protocol::List<protocol::CargoModule>()));
    session.Log(what + " refused: the player has no cargo boats");
}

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
    table.Add<protocol::CargoFillSlotRequestModule>([](GameSession& session, const protocol::CargoFillSlotRequestModule& r) {
        RefuseCargo(session, "filling " + Crate(r.cargoIndex, r.slotIndex));
    });
    table.Add<protocol::CargoFillSlotFromFriendRequestModule>(
        [](GameSession& session, const protocol::CargoFillSlotFromFriendRequestModule& r) {
            RefuseCargo(session, "filling " + Crate(r.cargoIndex, r.slotIndex) + " of player " + std::to_string(r.ownerId));
        });
    table.Add<protocol::CargoCollectRewardRequestModule>(
        [](GameSession& session, const protocol::CargoCollectRewardRequestModule& r) {
            RefuseCargo(session, "collecting " + Crate(r.cargoIndex, r.slotIndex));
        });
    table.Add<protocol::CargoAskForHelpRequestModule>(
        [](GameSession& session, const protocol::CargoAskForHelpRequestModule& r) {
            RefuseCargo(session, "asking help for " + Crate(r.cargoIndex, r.slotIndex));
        });
    table.Add<protocol::CargoFriendHelpSeenRequestModule>(
        [](GameSession& session, const protocol::CargoFriendHelpSeenRequestModule& r) {
            RefuseCargo(session, "marking the help on boat " + std::to_string(r.cargoIndex) + " seen");
        });
}

}  // namespace tolvan::testserver
