/*
 * Reports the player's interactions with one kind of building to the server. The constructor
 * subscribes to the interaction and scene change events; a scene change or the destructor ends
 * both subscriptions through StopListening. Sending a report leaves Counter as it is, so
 * completion here depends on progress set from outside.
 */
#include "quests/subtasks/SubTaskBuildingInteraction.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "protocol/BuildingInteractionQuestConditionRequestModule.h"
#include "quests/conditions/DesignLookup.h"
#include "quests/records/QuestDesc.h"
#include "world/views/ObjView.h"

namespace tolvan {

SubTaskBuildingInteraction::SubTaskBuildingInteraction(std::shared_ptr<const ConditionBuildingInteraction> condition,
                                                       int32_t questDescId_)
    : SubTaskCounterTarget(std::move(condition)), questDescId(questDescId_) {
    // The bus is given this object's address, so both subscriptions must be gone before the object
    // is.
    Game::EventBus().Listen<TolvanEvent::InteractWithBuilding>(this, &SubTaskBuildingInteraction::HandleInteractWithBuilding);
    Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &SubTaskBuildingInteraction::HandleSceneChange);
}

// A replaced quest record must not go on reporting beside the one that replaced it.
SubTaskBuildingInteraction::~SubTaskBuildingInteraction() { StopListening(); }

void SubTaskBuildingInteraction::StopListening() {
    // After a scene change the destructor comes through here again, and the flag turns that second
    // call into a no-op.
    if (!listening) return;
    listening = false;
    Game::EventBus().Unlisten<TolvanEvent::InteractWithBuilding>(this, &SubTaskBuildingInteraction::HandleInteractWithBuilding);
    Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &SubTaskBuildingInteraction::HandleSceneChange);
}

void SubTaskBuildingInteraction::HandleSceneChange() { StopListening(); }

void SubTaskBuildingInteraction::HandleInteractWithBuilding(engine::Handle<ObjView> building) {
    if (!listening || !building || building->DescId() != GetTargetDescId()) return;
    // A tutorial goes on counting its interactions after the target; other quests stop.
    const auto quest = conditions::FindDesc<QuestDesc>(questDescId);
    // A quest whose record is not found is treated as an ordinary one and stops at its target.
    const bool tutorial = quest != nullptr && quest->questType == QuestTypes::Tutorial;
    // With a target of 3 and Counter at 3, an ordinary quest sends nothing more, while a tutorial
    // still reports.
    if (!tutorial && IsCompleted()) return;
    protocol::BuildingInteractionQuestConditionRequestModule request;
    // The request names the single building touched, not its kind or the quest.
    request.objId = building->ObjectId;
    if (!ModuleSender::SendToServer(request))
        engine::Debug::LogWarningFormat("SubTaskBuildingInteraction: no connection for the interaction of quest {}",
                                        questDescId);
}

}  // namespace tolvan
