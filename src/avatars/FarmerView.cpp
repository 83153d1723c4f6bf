#include "avatars/FarmerView.h"

#include <algorithm>
#include <utility>

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/IActorBubbles.h"
#include "avatars/records/FarmerDesc.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "protocol/FarmerNameChangeResponseModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/PlayerLevelUpdatedResponseModule.h"
#include "tutorial/TutorialHacks.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SceneDesc.h"
#include "world/records/ToolDesc.h"
#include "world/scene/LevelController.h"
#include "world/views/SceneView.h"

namespace tolvan {

void FarmerView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    ActorView::OnSpawn(state);
    const auto* spawn = protocol::moduleCast<protocol::FarmerSpawnModule>(&state);
    if (spawn == nullptr) {
        engine::Debug::LogErrorFormat("FarmerView {}: spawned by a {}, not a FarmerSpawnModule", ObjectId,
                                      state.getClassInfo().name);
        return;
    }
    PlayerName = spawn->name;
    PlayerId = spawn->playerId;
    RemotePlayerLevel = spawn->playerLevel;
    const int64_t playerId = PlayerId;
    Game::PlayersInScene().emplace_back(this);
    if (playerId == Game::Account().MyPlayerId) {
        if (::tolvan::LevelController* levelController = Game::LevelController().Get()) {
            levelController->PossessFarmer(this);
        } else {
            engine::Debug::LogError("FarmerView: the own farmer spawned without a level controller to possess it");
        }
        Game::EventBus().Post<TolvanEvent::OnPlayerSpawned>();
    } else {
        SpawnDirectionMarker();
        if (IActorBubbles* bubbles = IActorBubbles::Reach("FarmerView")) bubbles->AttachNamePlate(*this);
    }
}

void FarmerView::SpawnDirectionMarker() {
    const SceneView* scene = Game::GameLevel().Get();
    const SceneDesc* sceneDesc = scene != nullptr ? scene->Desc() : nullptr;
    UiManager* ui = Game::UI().Get();
    if (!TutorialHacks::HasTutorialCompleted() || ui == nullptr) return;
    if (sceneDesc != nullptr && sceneDesc->hidePlayerDirectionBubbles) return;
    if (IActorBubbles* bubbles = IActorBubbles::Reach("FarmerView")) bubbles->SpawnDirectionMarker(*this);
}

void FarmerView::OnLooksChanged() {
    if (IActorBubbles* bubbles = IActorBubbles::Reach("FarmerView")) bubbles->UpdateDirectionMarker(*this);
}

void FarmerView::RegisterHandlers(ObjViewHandlers::Registrar<FarmerView>& registrar) {
    registrar.Handle<protocol::PlayerLevelUpdatedResponseModule>(
        "PlayerLevelUpdatedResponseModule", &FarmerView::PlayerLevelUpdatedResponseModule, {"objId", "level"});
    registrar.Handle<protocol::FarmerNameChangeResponseModule>("FarmerNameChanged", &FarmerView::FarmerNameChanged,
                                                               {"objId", "name"});
}

void FarmerView::SwitchToolVisuals(int32_t toolDescId) {
    if (toolDescId == -1) return;
    DesignDB* db = FrontEnd::Instance() != nullptr ? &FrontEnd::Instance()->DesignDB() : nullptr;
    std::shared_ptr<ToolDesc> tool = db != nullptr ? db->GetById<ToolDesc>(toolDescId) : nullptr;
    if (tool == nullptr) {
        engine::Debug::LogErrorFormat("FarmerView {}: there is no tool {}", ObjectId, toolDescId);
        return;
    }
    CurrentToolType = tool->toolType;
    CurrentToolDesc = std::move(tool);
}

void FarmerView::OnPossess() {
    if (auto* collider = gameObject()->GetComponentInChildren<engine::Collider>(true)) collider->SetEnabled(false);
}

void FarmerView::OnUnpossess() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

FarmerMovementBehaviour* FarmerView::GetMovement() {
    return gameObject()->GetOrAddComponent<FarmerMovementBehaviour>();
}

void FarmerView::StopAndIgnoreMovement() {
    CanMove = false;
    GetMovement()->StopWalking(true);
}

float FarmerView::GetWalkSpeed() const {
    const float speed = ActorView::GetWalkSpeed();
    return speed > 0.0f ? speed : DefaultWalkSpeed;
}

void FarmerView::PlayerLevelUpdatedResponseModule(int32_t, int32_t level) {
    RemotePlayerLevel = level;
    if (IActorBubbles* bubbles = IActorBubbles::Reach("FarmerView")) bubbles->RefreshNamePlate(*this);
    if (!IsMe()) {
        Game::EventBus().Post<TolvanEvent::RemotePlayerLevelUpdated>(engine::Handle<FarmerView>(this));
    }
}

void FarmerView::FarmerNameChanged(int32_t, std::string name) {
    PlayerName = std::move(name);
    if (IActorBubbles* bubbles = IActorBubbles::Reach("FarmerView")) bubbles->RefreshNamePlate(*this);
}

void FarmerView::Remove(int32_t reason) {
    auto& players = Game::PlayersInScene();
    players.erase(std::remove(players.begin(), players.end(), engine::Handle<FarmerView>(this)), players.end());
    ActorView::Remove(reason);
}

void FarmerView::ActivateSleep() {
    if (!sleepFeedback) {
        const auto* desc = dynamic_cast<const FarmerDesc*>(ActorDesc());
        if (desc == nullptr || desc->SleepFeedback.empty()) return;
        sleepFeedback = desc->SleepFeedback.Instantiate(transform());
    }
    if (engine::GameObject* feedback = sleepFeedback.Get()) {
        feedback->transform()->SetRotation(engine::Quaternion::identity);
        feedback->SetActive(true);
    }
}

void FarmerView::DeactivateSleep() {
    if (engine::GameObject* feedback = sleepFeedback.Get()) feedback->SetActive(false);
}

bool FarmerView::IsSleepFeedbackShown() const {
    const engine::GameObject* feedback = sleepFeedback.Get();
    return feedback != nullptr && feedback->activeSelf();
}

}  // namespace tolvan
