#include "avatars/FarmerView.h"

#include <algorithm>
#include <utility>

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/IActorBubbles.h"
#include "avatars/SkinSwapper.h"
#include "avatars/AppearanceReport.h"
#include "avatars/records/FarmerDesc.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/app/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "protocol/CharacterPartSelectionResponseModule.h"
#include "protocol/FarmerNameChangeResponseModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/PlayerLevelUpdatedResponseModule.h"
#include "protocol/ToolSwitchReponseModule.h"
#include "protocol/ToolSwitchRequestModule.h"
#include "protocol/ToolUpgradeResponseModule.h"
#include "core/ModuleSender.h"
#include "core/loca/LocalizableString.h"
#include "engine/ui/UiPresenter.h"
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
    FindSwapper();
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

SkinSwapper* FarmerView::FindSwapper() {
    if (!swapper) swapper = engine::Handle<SkinSwapper>(gameObject()->GetComponentInChildren<SkinSwapper>(true));
    return swapper.Get();
}

void FarmerView::OnStateSync(const protocol::ObjectSpawnModule& state) {
    ActorView::OnStateSync(state);
    const auto* spawn = protocol::moduleCast<protocol::FarmerSpawnModule>(&state);
    if (spawn == nullptr) return;
    if (spawn->partSelection) ApplyCustomization(CharacterPartSelection::FromNetworkModule(*spawn->partSelection));
    else engine::Debug::LogWarningFormat("FarmerView {}: spawned without an appearance", ObjectId);
    // A spawn that names no tool (0) shows the farmer with the bare hands.
    SwitchToolVisuals(spawn->activeToolDescId == 0 ? DesignDBConstants::HandToolDescId : spawn->activeToolDescId);
}

std::optional<CharacterPartSelection> FarmerView::GetCustomization() const {
    const SkinSwapper* shown = swapper.Get();
    if (shown == nullptr) return std::nullopt;
    return shown->GetCurrentCustomization();
}

void FarmerView::ApplyCustomization(const CharacterPartSelection& selection) {
    pendingCustomization = selection;
    if (Game::IsSceneSyncCompleted().IsTrue()) {
        ApplyPendingCustomization();
    } else if (!waitingForSync) {
        waitingForSync = true;
        Game::IsSceneSyncCompleted().AddHandler(Flag::Handler(this, &FarmerView::ApplyPendingCustomization));
    }
}

void FarmerView::ApplyPendingCustomization() {
    waitingForSync = false;
    if (!pendingCustomization) return;
    const CharacterPartSelection selection = std::move(*pendingCustomization);
    pendingCustomization.reset();
    SkinSwapper* shown = FindSwapper();
    if (shown == nullptr) return;
    shown->SetCurrentCustomization(selection);
    AppearanceReport::Dressed(*this, *shown);
    OnLooksChanged();
}

void FarmerView::CharacterPartSelectionResponse(int32_t,
                                                protocol::Nested<protocol::CharacterPartSelectionModule> selection) {
    if (!selection) {
        engine::Debug::LogErrorFormat("FarmerView {}: an appearance change without an appearance", ObjectId);
        return;
    }
    ApplyCustomization(CharacterPartSelection::FromNetworkModule(*selection));
}

void FarmerView::OnDestroy() {
    if (waitingForSync) Game::IsSceneSyncCompleted().RemoveHandler(Flag::Handler(this, &FarmerView::ApplyPendingCustomization));
    waitingForSync = false;
    ActorView::OnDestroy();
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
    registrar.Handle<protocol::CharacterPartSelectionResponseModule>(
        "CharacterPartSelectionResponse", &FarmerView::CharacterPartSelectionResponse, {"objId", "selection"});
    registrar.Handle<protocol::FarmerNameChangeResponseModule>("FarmerNameChanged", &FarmerView::FarmerNameChanged,
                                                               {"objId", "name"});
    registrar.Handle<protocol::ToolSwitchReponseModule>("ToolSwitchResponseModule",
                                                        &FarmerView::ToolSwitchResponseModule, {"objId", "descId"});
    registrar.Handle<protocol::ToolUpgradeResponseModule>("ToolUpgradeResponseModule",
                                                          &FarmerView::ToolUpgradeResponseModule, {"objId", "descId"});
}

void FarmerView::SwitchToHandTool(bool notifyServer) {
    const bool holdsHands = CurrentToolDesc != nullptr && CurrentToolDesc->id == DesignDBConstants::HandToolDescId;
    if (notifyServer && !holdsHands)
        ModuleSender::SendToServer(protocol::ToolSwitchRequestModule(DesignDBConstants::HandToolDescId));
    SwitchToolVisuals(DesignDBConstants::HandToolDescId);
}

void FarmerView::ToolSwitchResponseModule(int32_t, int32_t descId) { SwitchToolVisuals(descId); }

void FarmerView::ToolUpgradeResponseModule(int32_t, int32_t descId) {
    SwitchToolVisuals(descId);
    if (!IsMe() || CurrentToolDesc == nullptr || CurrentToolDesc->id != descId) return;
    engine::UiPresenter::Notice(PlayerName + "'s " + LocalizableString::Get(CurrentToolDesc->locaName) + " reaches level " +
                                std::to_string(CurrentToolDesc->toolLevel));
}

void FarmerView::PlayCustomAnimationClip(const engine::AnimationClipRef& clip) {
    engine::Animator* machine = Animator();
    if (machine == nullptr) return;
    GameObjectUtils::ReplaceAnimClip(machine, GeneralPurposePlaceholder, clip, false, true);
    machine->SetTrigger("TriggerGeneralPurposeAnim");
}

void FarmerView::RotateTowardsPoint(const engine::Vector3& point) {
    if (turnRoutine) turnRoutine.Stop();
    turnRoutine = StartCoroutine(TurnTowards(point));
}

engine::Routine FarmerView::TurnTowards(engine::Vector3 point) {
    const engine::Vector3 direction = engine::Vector3(point - transform()->position()).normalized();
    if (direction.sqrMagnitude() == 0.0f) co_return;
    const float start = engine::Time::realtimeSinceStartup();
    const engine::Quaternion from = transform()->rotation();
    const engine::Quaternion to = engine::Quaternion::LookRotation(direction, engine::Vector3::up);
    while (true) {
        const float t = (engine::Time::realtimeSinceStartup() - start) / RotateTowardsSeconds;
        transform()->SetRotation(engine::Quaternion::Slerp(from, to, t < 1.0f ? t : 1.0f));
        if (t > 1.0f) co_return;
        co_await engine::NextFrame{};
    }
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
