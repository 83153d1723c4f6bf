// Claims of quests, the tutorial's text-only conditions and the expedition crates. The journal's chapters and the daily
// quests are claimed from the player's quest book; this server gives the player no expeditions, so a real server's
// answer to those requests is a refusal: it is logged and the state the client should show (empty) is sent again, so
// that a client that drew the change early is corrected.

#include <algorithm>
#include <string>

#include "protocol/BuildingInteractionQuestConditionRequestModule.h"
#include "protocol/DailyQuestClaimRequestModule.h"
#include "protocol/DialogueConditionRequestModule.h"
#include "protocol/ExpeditionFillSlotRequestModule.h"
#include "protocol/ExpeditionUpdateResponseModule.h"
#include "protocol/QuestClaimRequestModule.h"
#include "protocol/TextOnlyQuestConditionRequestModule.h"
#include "protocol/TutorialQuestListResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/QuestBook.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/SceneState.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

void ClaimQuest(GameSession& session, const protocol::QuestClaimRequestModule& request) {
    QuestBook::ClaimChapter(session, request.descId);
}

void ClaimDailyQuest(GameSession& session, const protocol::DailyQuestClaimRequestModule& request) {
    QuestBook::ClaimDailyQuest(session, request.index);
}

void SendTutorialQuests(GameSession& session) {
    protocol::TutorialQuestListResponseModule tutorials;
    for (const std::int32_t descId : session.Player().TutorialQuests)
        tutorials.quests.emplace_back(descId, std::vector<std::int32_t>{});
    session.Send(tutorials);
}

// A tutorial quest's text-only condition done completes it: the quest leaves the tutorial
// list. A quest the player does not have is refused, and the list the client should show
// is sent again.
void CompleteTextOnlyCondition(GameSession& session, const protocol::TextOnlyQuestConditionRequestModule& request) {
    auto& quests = session.Player().TutorialQuests;
    const auto it = std::find(quests.begin(), quests.end(), request.descId);
    if (it == quests.end()) {
        session.Log("text-only condition of quest " + std::to_string(request.descId) +
                    " refused: not an active tutorial quest");
    } else {
        quests.erase(it);
        session.Log("tutorial quest " + std::to_string(request.descId) + " completed");
    }
    SendTutorialQuests(session);
}

// The client reports what only it sees; the quests that ask for it count it, others ignore it.
void CountBuildingInteraction(GameSession& session, const protocol::BuildingInteractionQuestConditionRequestModule& request) {
    const SceneObject* building = session.Scene().Find(request.objId);
    if (building == nullptr) return session.Log("building interaction with " + std::to_string(request.objId) +
                                                " refused: no such object in the scene");
    if (!QuestBook::CountReported(session, "Tolvan.ConditionBuildingInteraction", building->descId, 0))
        session.Log("building interaction with " + std::to_string(request.objId) + " counted by no quest");
}

void CountDialogue(GameSession& session, const protocol::DialogueConditionRequestModule& request) {
    const nlohmann::json* quest = session.World().Records().Find(request.descId);
    bool moved = false;
    for (const nlohmann::json& condition : quest != nullptr ? quest->value("conditions", nlohmann::json::array())
                                                            : nlohmann::json::array()) {
        if (condition.value("$type", std::string()) != "Tolvan.ConditionDialogue") continue;
        moved = QuestBook::CountReported(session, "Tolvan.ConditionDialogue", condition.value("targetDescId", 0),
                                         request.descId) || moved;
    }
    if (!moved) session.Log("dialogue of quest " + std::to_string(request.descId) + " counted by no quest");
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
    table.Add<protocol::TextOnlyQuestConditionRequestModule>(&CompleteTextOnlyCondition);
    table.Add<protocol::BuildingInteractionQuestConditionRequestModule>(&CountBuildingInteraction);
    table.Add<protocol::DialogueConditionRequestModule>(&CountDialogue);
    table.Add<protocol::ExpeditionFillSlotRequestModule>(&FillExpeditionCrate);
}

}  // namespace tolvan::testserver
