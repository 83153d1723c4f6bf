/*
 * Drives a farmer's appearance in the scene, for the own player and for others alike. OnSpawn
 * finds the parts of the model and fills the identity fields, OnStateSync then dresses the farmer
 * and puts a tool in its hand, and the registered handlers apply later server messages through the
 * same helpers. IsMe or the account's player id splits the paths: name plates, direction markers
 * and join or leave notices belong to other players, while most reports to the server belong to
 * the own one. Callbacks that may run later hold a handle instead of a bare pointer, and OnDestroy
 * drops the remaining subscriptions.
 */
#include "avatars/FarmerView.h"

#include <algorithm>
#include <utility>

#include "avatars/FarmerIdleObject.h"
#include "avatars/FarmerTorch.h"
#include "avatars/IFishingBehaviour.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/IActorBubbles.h"
#include "avatars/IPlayerRelations.h"
#include "avatars/PlayerRangeDetector.h"
#include "core/IDelayedActions.h"
#include "economy/Energy.h"
#include "protocol/ClientCollisionRequestModule.h"
#include "world/navigation/ClientPathfinding.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/visual/VisualDB.h"
#include "protocol/CharacterAnimationActivityModule.h"
#include "protocol/FirstTimeMeetRequestModule.h"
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
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "protocol/CharacterPartSelectionResponseModule.h"
#include "protocol/FarmerNameChangeResponseModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/FishingActivityModule.h"
#include "protocol/PlayerLevelUpdatedResponseModule.h"
#include "protocol/ToolSwitchReponseModule.h"
#include "protocol/ToolSwitchRequestModule.h"
#include "protocol/ToolUpgradeResponseModule.h"
#include "core/ModuleSender.h"
#include "core/loca/LocalizableString.h"
#include "engine/ui/UiPresenter.h"
#include "tutorial/TutorialHacks.h"
#include "ui/kernel/IUiSounds.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SceneDesc.h"
#include "world/records/ToolDesc.h"
#include "world/views/ObjViewRegistry.h"
#include "production/IToolAddOn.h"
#include "engine/animation/TweenManager.h"
#include "world/assets/AnimationAssets.h"
#include "world/assets/AssetManager.h"
#include "world/assets/TemplateAsset.h"
#include "world/scene/LevelController.h"
#include "world/views/SceneView.h"

namespace tolvan {

// A state of another type is logged and ends the spawn early, so such a view is not listed in
// PlayersInScene, has no tool socket and does not listen for escapes.
void FarmerView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    ActorView::OnSpawn(state);
    const auto* spawn = protocol::moduleCast<protocol::FarmerSpawnModule>(&state);
    if (spawn == nullptr) {
        engine::Debug::LogErrorFormat("FarmerView {}: spawned by a {}, not a FarmerSpawnModule", ObjectId,
                                      state.getClassInfo().name);
        return;
    }
    FindSwapper();
    Torch = gameObject()->GetComponentInChildren<FarmerTorch>(true);
    IdleObject = gameObject()->GetComponentInChildren<FarmerIdleObject>(true);
    toolSocketRightHand = GameObjectUtils::FindDeepChild(transform(), RightHandJointName);
    PlayerName = spawn->name;
    PlayerId = spawn->playerId;
    RemotePlayerLevel = spawn->playerLevel;
    const int64_t playerId = PlayerId;
    Game::PlayersInScene().emplace_back(this);
    if (playerId == Game::Account().MyPlayerId) {
        ::tolvan::LevelController* levelController = Game::LevelController().Get();
        if (levelController == nullptr) engine::Debug::LogError("Levelcontroller is null!");
        else levelController->PossessFarmer(this);
        Game::EventBus().Post<TolvanEvent::OnPlayerSpawned>();
    } else {
        auto* detector = gameObject()->AddComponent<PlayerRangeDetector>();
        // The callback holds a handle, because it may fire after this view is gone; Get then gives
        // null and the call does nothing.
        const engine::Handle<FarmerView> self(this);
        detector->SetCallback(
            [self](FarmerView& other) {
                if (FarmerView* alive = self.Get()) alive->OnViewRangeFirstEntered(other);
            },
            nullptr, this, FirstMeetRange, true);
        SpawnDirectionMarker();
        SetupNameTagDisplay();
    }
    const engine::Handle<FarmerView> self(this);
    IDelayedActions::AfterFramesOrNow(
        "FarmerView",
        [self] {
            if (FarmerView* alive = self.Get()) alive->HandleJoinAnnouncement();
        },
        3, true);
    // SwitchToolVisuals needs this socket to attach a tool, so OnSpawn has to run before
    // OnStateSync.
    toolSocket = toolSocketRightHand;
    Game::EventBus().Listen<TolvanEvent::EveryoneEscapeFromArea>(this, &FarmerView::HandleEscapeFromArea);
    subscribedToEscape = true;
    CreateSleepingFeedback();
}

// Builds the feedback once, as a hidden child of the farmer; ActivateSleep and DeactivateSleep
// then only toggle it. Without a FarmerDesc or a template the handle stays empty and both of them
// do nothing.
void FarmerView::CreateSleepingFeedback() {
    const auto* desc = dynamic_cast<const FarmerDesc*>(ActorDesc());
    if (desc == nullptr || desc->SleepFeedback.empty() || sleepingFeedback) return;
    sleepingFeedback = desc->SleepFeedback.Instantiate(transform());
    if (engine::GameObject* feedback = sleepingFeedback.Get()) feedback->SetActive(false);
}

// Caches the swapper on first success. While the handle is empty each call searches again, so a
// model that turns up after the spawn is still found.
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
    SetupNameTagDisplay();
}

// Runs from both OnSpawn and OnStateSync. If the model is not there at the first call, the second
// one gets another chance to set up the plate.
void FarmerView::SetupNameTagDisplay() {
    if (IsMe()) return;
    SkinSwapper* model = FindSwapper();
    if (model == nullptr) return;
    // A model that names no plate of its own wears the window manager's.
    if (model->namePlatePrefab.empty())
        if (IActorBubbles* bubbles = IActorBubbles::Reach("FarmerView")) model->namePlatePrefab = bubbles->NamePlateTemplate();
    model->CreateNamePlate(*this);
    model->SetDisplayName(PlayerName);
    model->SetDisplayLevel(RemotePlayerLevel);
}

// Runs from the delayed action queued in OnSpawn, not from the spawn itself. The own farmer is
// ruled out both by IsMe and by the account's id, so either test is enough to keep it silent.
void FarmerView::HandleJoinAnnouncement() {
    if (IsMe() || PlayerId == Game::Account().MyPlayerId) return;
    if (OtherPlayerJoined) OtherPlayerJoined(this);
    Game::EventBus().Post<TolvanEvent::RemotePlayerJoinedArea>(engine::Handle<FarmerView>(this));
}

void FarmerView::OnViewRangeFirstEntered(FarmerView& other) {
    IPlayerRelations* relations = IPlayerRelations::Reach("FarmerView");
    const std::optional<int32_t> relation =
        relations != nullptr ? relations->FriendRelationWith(other.PlayerId) : std::nullopt;
    engine::Debug::Log("Other Player Entered Range: " + other.PlayerName +
                       " - Friend Relation: " + (relation ? std::to_string(*relation) : std::string("none")));
    // Any relation value, even 0, means the two already have one and no request goes out. Only an
    // empty optional leads to the first meeting, which is also what results when the relations
    // service cannot be reached.
    if (relation) return;
    if (!ModuleSender::SendToServer(protocol::FirstTimeMeetRequestModule(other.PlayerId)))
        engine::Debug::LogWarning("FarmerView: the first meeting was not sent to the server");
}

std::optional<CharacterPartSelection> FarmerView::GetCustomization() const {
    const SkinSwapper* shown = swapper.Get();
    if (shown == nullptr) return std::nullopt;
    return shown->GetCurrentCustomization();
}

// Holds the selection back until the scene sync is complete. The newest one wins: if A and then B
// arrive before the sync, B overwrites A, and waitingForSync keeps the second call from adding
// another handler.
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
    // Moved out and cleared before it is worn, so a further call finds nothing pending and
    // returns.
    const CharacterPartSelection selection = std::move(*pendingCustomization);
    pendingCustomization.reset();
    SkinSwapper* shown = FindSwapper();
    if (shown == nullptr) return;
    shown->SetCurrentCustomization(selection);
    AppearanceReport::Dressed(*this, *shown);
    // Comes after the swapper has the new selection, since the direction marker is updated from
    // this view's present looks.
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
    // The handler was added with a bare this pointer, so it has to be removed before the view
    // dies, or the flag would later call into freed memory.
    if (waitingForSync) Game::IsSceneSyncCompleted().RemoveHandler(Flag::Handler(this, &FarmerView::ApplyPendingCustomization));
    waitingForSync = false;
    // A view destroyed without its removal (a scene change) must not stay subscribed.
    StopListeningForEscapes();
    ActorView::OnDestroy();
    // Posted last, after the base class has finished its own teardown, so listeners should use the
    // pointer to identify the view and not count on its working state.
    OnFarmerDestroy.Post(this);
}

// The marker needs a completed tutorial and an existing UI manager. A scene can opt out through
// hidePlayerDirectionBubbles, but a missing scene description does not count as opting out.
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

// Ties each message type to its handler. The names in braces follow the handler's parameters in
// number and order, so changing a handler's signature means changing its list too.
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
    registrar.Handle<protocol::CharacterAnimationActivityModule>(
        "CharacterAnimationResponse", &FarmerView::CharacterAnimationResponse, {"objId", "state"});
    registrar.Handle<protocol::FishingActivityModule>("FishingActivity", &FarmerView::FishingActivity,
                                                      {"objId", "fishableObjId"});
}

// Shows the bare hands at once instead of waiting for the server's answer. The request is skipped
// when the hands are already out; with no tool description yet, the farmer counts as not holding
// them and the request is sent.
void FarmerView::SwitchToHandTool(bool notifyServer) {
    const bool holdsHands = CurrentToolDesc != nullptr && CurrentToolDesc->id == DesignDBConstants::HandToolDescId;
    if (notifyServer && !holdsHands)
        ModuleSender::SendToServer(protocol::ToolSwitchRequestModule(DesignDBConstants::HandToolDescId));
    SwitchToolVisuals(DesignDBConstants::HandToolDescId);
}

void FarmerView::ToolSwitchResponseModule(int32_t, int32_t descId) { SwitchToolVisuals(descId); }

void FarmerView::ToolUpgradeResponseModule(int32_t, int32_t descId) {
    SwitchToolVisuals(descId);
    // SwitchToolVisuals keeps the old tool when the id is unknown, so comparing ids here stops the
    // upgrade from being celebrated with the wrong tool. Other players' upgrades change only the
    // visuals.
    if (!IsMe() || CurrentToolDesc == nullptr || CurrentToolDesc->id != descId) return;
    ShowToolUpgrade(*CurrentToolDesc);
    if (IUiSounds* sounds = IUiSounds::Installed()) sounds->PlayToolUpgrade();
    engine::UiPresenter::Notice(PlayerName + "'s " + LocalizableString::Get(CurrentToolDesc->locaName) + " reaches level " +
                                std::to_string(CurrentToolDesc->toolLevel));
}

// The animation and turn depend on the tool having an upgrade clip, while the particle effect
// depends on a tool object and an effect template. Either half can play without the other.
void FarmerView::ShowToolUpgrade(const ToolDesc& tool) {
    if (!tool.UpgradeToolAnimation.IsEmpty()) {
        if (FarmerMovementBehaviour* movement = GetMovement()) {
            movement->SetToolUseAnim(AnimationAssets::LoadClip(tool.UpgradeToolAnimation), false);
            movement->TriggerHarvest();
        }
        engine::TweenManager::RotateLocalEuler(transform(), engine::Vector3(0.0f, ToolUpgradeYaw, 0.0f),
                                               ToolUpgradeTurnSeconds);
    }
    engine::GameObject* toolObject = CurrentToolGameObject.Get();
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto fx = frontEnd != nullptr ? frontEnd->VisualDB().FxPrefabs() : nullptr;
    if (toolObject == nullptr || fx == nullptr || fx->ToolUpgradeFx.empty()) return;
    engine::GameObject* effect = fx->ToolUpgradeFx.Instantiate(toolObject->transform());
    if (effect == nullptr) return;
    float lifetime = 0.0f;
    auto* meshRenderer = toolObject->GetComponentInChildren<engine::MeshRenderer>(true);
    for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (meshRenderer != nullptr) {
            particles->shape.shapeType = engine::ParticleSystemShapeType::MeshRenderer;
            particles->shape.meshRenderer = meshRenderer;
        }
        // The effect lives as long as its longest particle system: with durations of 1.5 and 2
        // seconds it is destroyed after 2. With no particle systems the delay stays 0.
        lifetime = std::max(lifetime, particles->main.duration);
    }
    engine::Object::Destroy(effect, lifetime);
}

void FarmerView::PlayCustomAnimationClip(const engine::AnimationClipRef& clip) {
    engine::Animator* machine = Animator();
    if (machine == nullptr) return;
    GameObjectUtils::ReplaceAnimClip(machine, GeneralPurposePlaceholder, clip, false, true);
    machine->SetTrigger("TriggerGeneralPurposeAnim");
}

// A running turn is stopped first, otherwise two routines would write different rotations in the
// same frames.
void FarmerView::RotateTowardsPoint(const engine::Vector3& point) {
    if (turnRoutine) turnRoutine.Stop();
    turnRoutine = StartCoroutine(TurnTowards(point));
}

// The point is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
engine::Routine FarmerView::TurnTowards(engine::Vector3 point) {
    const engine::Vector3 direction = engine::Vector3(point - transform()->position()).normalized();
    // A point at the farmer's own position gives no direction to look in, so the rotation is left
    // alone.
    if (direction.sqrMagnitude() == 0.0f) co_return;
    const float start = engine::Time::realtimeSinceStartup();
    const engine::Quaternion from = transform()->rotation();
    const engine::Quaternion to = engine::Quaternion::LookRotation(direction, engine::Vector3::up);
    while (true) {
        const float t = (engine::Time::realtimeSinceStartup() - start) / RotateTowardsSeconds;
        // The factor is capped at 1, so the last pass lands exactly on the target rotation even
        // when a slow frame overshoots. At a t of 1.3, for instance, it sets the full turn and
        // then ends.
        transform()->SetRotation(engine::Quaternion::Slerp(from, to, t < 1.0f ? t : 1.0f));
        if (t > 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

// Applies a tool in steps: look up the description, store it, switch the animation controller,
// then replace the model. An id of -1 or one the design data does not know returns before anything
// is stored, so the previous tool stays complete.
void FarmerView::SwitchToolVisuals(int32_t toolDescId) {
    if (toolDescId == -1) return;
    DesignDB* db = FrontEnd::Instance() != nullptr ? &FrontEnd::Instance()->DesignDB() : nullptr;
    std::shared_ptr<ToolDesc> tool = db != nullptr ? db->GetById<ToolDesc>(toolDescId) : nullptr;
    if (tool == nullptr) {
        engine::Debug::LogErrorFormat("FarmerView {}: there is no tool {}", ObjectId, toolDescId);
        return;
    }
    // Read before the next line moves the pointer out of tool, which is null afterwards.
    CurrentToolType = tool->toolType;
    CurrentToolDesc = std::move(tool);
    if (const auto controller = AnimationAssets::LoadController(CurrentToolDesc->FarmerAnimController)) {
        const engine::Animator* own = Animator();
        SwitchAnimController(controller->ControllerFor(own != nullptr ? own->runtimeAnimatorController() : nullptr));
    }
    // By now the type, description and controller are already the new tool's; only the model
    // depends on the socket.
    if (!toolSocket) {
        engine::Debug::LogError("SwitchToolMesh(): Didn't find tool socket");
        return;
    }
    ReplaceToolObject(*CurrentToolDesc);
}

void FarmerView::ReplaceToolObject(const ToolDesc& tool) {
    // The old object goes before the new one is loaded, so a tool with no model, or one whose
    // model fails to load, leaves nothing in the hand instead of the previous tool.
    if (engine::GameObject* old = CurrentToolGameObject.Get()) engine::Object::Destroy(old);
    CurrentToolGameObject.Reset();
    if (tool.Model.IsEmpty()) return;
    const auto model = AssetManager::Instance().GetByPath<TemplateAsset>(tool.Model.bundle, tool.Model.path);
    if (model == nullptr || model->Template.empty()) {
        engine::Debug::LogErrorFormat("FarmerView {}: the model {}:{} of tool {} did not load", ObjectId,
                                      tool.Model.bundle, tool.Model.path, tool.id);
        return;
    }
    engine::GameObject* root = ActorModel();
    // A tool meant for the model's root falls back to the hand socket when the farmer has no
    // model.
    engine::Transform* parent = tool.ToolParent == ToolParent::Model && root != nullptr ? root->transform()
                                                                                        : toolSocket.Get();
    // Instantiated under its parent, the model keeps the placement its template gives it there.
    engine::GameObject* instance = model->Template.Instantiate(parent);
    if (instance == nullptr) return;
    if (!tool.CustomInstantiationName.empty()) instance->SetName(tool.CustomInstantiationName);
    CurrentToolGameObject = instance;
}

void FarmerView::OnPossess() {
    if (auto* collider = gameObject()->GetComponentInChildren<engine::Collider>(true)) collider->SetEnabled(false);
}

void FarmerView::OnUnpossess() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

// Adds the movement component when there is none, so even asking for it can change the game
// object. Remote farmers get one this way as well, for example when they escape or are hit.
FarmerMovementBehaviour* FarmerView::GetMovement() {
    return gameObject()->GetOrAddComponent<FarmerMovementBehaviour>();
}

// Movement is forbidden before the current walk is stopped, so CanMove is already false for
// whatever StopWalking sets off.
void FarmerView::StopAndIgnoreMovement() {
    CanMove = false;
    GetMovement()->StopWalking(true);
}

float FarmerView::GetWalkSpeed() const {
    const float speed = ActorView::GetWalkSpeed();
    // A base speed of zero or below is replaced by the default, so walks and escape paths are
    // computed with a usable speed.
    return speed > 0.0f ? speed : DefaultWalkSpeed;
}

void FarmerView::OnTap() {
    ActorView::OnTap();
    if (PlayerId != Game::Account().MyPlayerId && OtherPlayerTapped) OtherPlayerTapped(*this);
}

void FarmerView::PlayerLevelUpdatedResponseModule(int32_t, int32_t level) {
    RemotePlayerLevel = level;
    // The level is stored for the own farmer too, but the plate and the event concern other
    // players only.
    if (!IsMe()) {
        if (SkinSwapper* model = FindSwapper()) model->SetDisplayLevel(level);
        Game::EventBus().Post<TolvanEvent::RemotePlayerLevelUpdated>(engine::Handle<FarmerView>(this));
    }
}

void FarmerView::FarmerNameChanged(int32_t, std::string name) {
    // Stored before the model is looked up, so without a model the new name is still kept for the
    // next SetupNameTagDisplay.
    PlayerName = std::move(name);
    SkinSwapper* model = FindSwapper();
    if (model == nullptr) engine::Debug::LogError("SkinSwapper is NULL on FarmerView");
    else model->SetDisplayName(PlayerName);
}

void FarmerView::Remove(int32_t reason) {
    // Asked before the base removal runs, because the answer is needed only after it.
    const bool me = IsMe();
    auto& players = Game::PlayersInScene();
    // Taken off the list before the leave notices go out, so listeners that walk PlayersInScene no
    // longer meet this farmer.
    players.erase(std::remove(players.begin(), players.end(), engine::Handle<FarmerView>(this)), players.end());
    ActorView::Remove(reason);
    if (!me) {
        if (OtherPlayerLeft) OtherPlayerLeft(this);
        Game::EventBus().Post<TolvanEvent::PlayerExitedArea>(engine::Handle<FarmerView>(this));
    }
    StopListeningForEscapes();
}

// Both Remove and OnDestroy call this, in whichever combination a view ends; the flag makes the
// second call harmless.
void FarmerView::StopListeningForEscapes() {
    if (subscribedToEscape)
        Game::EventBus().Unlisten<TolvanEvent::EveryoneEscapeFromArea>(this, &FarmerView::HandleEscapeFromArea);
    subscribedToEscape = false;
}

void FarmerView::ActivateSleep() {
    if (engine::GameObject* feedback = sleepingFeedback.Get()) {
        // As a child of the farmer the feedback turns with it, so its rotation is reset each time
        // before it is shown.
        feedback->transform()->SetRotation(engine::Quaternion::identity);
        feedback->SetActive(true);
    }
}

void FarmerView::DeactivateSleep() {
    if (engine::GameObject* feedback = sleepingFeedback.Get()) feedback->SetActive(false);
}

bool FarmerView::IsSleepFeedbackShown() const {
    const engine::GameObject* feedback = sleepingFeedback.Get();
    return feedback != nullptr && feedback->activeSelf();
}

const int32_t FarmerView::triggerBeeBiteHash = engine::Animator::StringToHash("TriggerBeeBite");
const int32_t FarmerView::triggerBeeBiteHashNoTool = engine::Animator::StringToHash("TriggerBeeBiteNoTool");

void FarmerView::CharacterAnimationResponse(int32_t objId, protocol::CharacterAnimationState pose) {
    if (objId != ObjectId) return;
    ActorMovementBehaviour* movement = Movement();
    if (movement == nullptr) return;
    using Pose = protocol::CharacterAnimationState;
    switch (pose) {
        case Pose::IDLE:
            // The message says only that the pose ends, so the current state picks the way back to
            // idle. A farmer in a state not listed here is left as it is.
            switch (State()) {
                case ActorState::Sitting: movement->TransitionToIdleFromSitting(); break;
                case ActorState::Sleeping:
                    movement->TransitionToIdleFromSleeping();
                    DeactivateSleep();
                    break;
                case ActorState::OpeningWorldMap: movement->TransitionToIdleFromWorldMap(); break;
                case ActorState::OpeningFriendUi: movement->TransitionToIdleFromFriendUi(); break;
                default: break;
            }
            break;
        case Pose::IDLE_SIT: movement->TransitionToSitting(); break;
        case Pose::IDLE_SLEEP:
            movement->TransitionToSleeping();
            // Shown after the transition, because OnActorStateChange hides the feedback on a
            // change to any state other than Sleeping.
            ActivateSleep();
            break;
        case Pose::UI_WORLD_MAP:
            if (FarmerIdleObject* prop = IdleObject.Get()) prop->SwitchIdleObject(pose);
            movement->TriggerOpenWorldMapUi();
            break;
        case Pose::UI_SOCIAL:
            // A farmer busy with an object keeps at it: neither the prop nor the pose changes.
            if (IsInteracting()) break;
            if (FarmerIdleObject* prop = IdleObject.Get()) prop->SwitchIdleObject(pose);
            movement->TriggerOpenFriendUi();
            break;
        default: break;
    }
}

void FarmerView::HandleEscapeFromArea(const EveryoneEscapeFromAreaEventData& data) {
    const engine::Vector3 center(data.Point.x, data.Point.y, data.Point.z);
    // Compares squares to avoid a root, and the edge counts as outside. With a radius of 3, a
    // farmer 2 away has 4 < 9 and flees, while one exactly 3 away has 9 >= 9 and stays.
    if (engine::Vector3(Position() - center).sqrMagnitude() >= data.Radius * data.Radius) return;
    engine::Debug::Log("OMG escape!! " + name());
    engine::Vector3 to;
    if (!NavMeshHelper::TryFindClosestReachablePointFrom(center, data.Radius, AccessableNavMeshAreas(), to)) return;
    Escape(to);
}

// Walks the farmer out with CanMove off for the whole way; the callback at the end turns it on
// again. A path that cannot be made returns before any of this state changes, so the farmer is not
// left locked.
void FarmerView::Escape(const engine::Vector3& to) {
    FarmerMovementBehaviour* movement = GetMovement();
    auto path = ClientPathfinding::Create(std::vector<engine::Vector3>{Position(), to}, GetWalkSpeed(), 0.0f);
    if (path == nullptr) return;
    CanMove = false;
    IsEscapingFromBlockedArea = true;
    // The walk under way is ended before the escape path is sent and started, so the two do not
    // overlap.
    movement->StopWalking(false);
    // The server keeps the own farmer where the client walks it.
    if (IsMe()) movement->SendPathToServer(path->Waypoints());
    const engine::Handle<FarmerView> self(this);
    movement->MoveActorToLocally(std::move(path), [self, to] {
        FarmerView* alive = self.Get();
        if (alive == nullptr) return;
        alive->CanMove = true;
        alive->IsEscapingFromBlockedArea = false;
        engine::Debug::LogFormat("Successfully escaped to ({:.2f}, {:.2f}, {:.2f})", to.x, to.y, to.z);
    });
}

void FarmerView::OnActorStateChange(ActorState oldState, ActorState newState) {
    ActorView::OnActorStateChange(oldState, newState);
    if (CurrentToolDesc != nullptr && CurrentToolDesc->OnlyShowWhenUsed) {
        if (engine::GameObject* toolObject = CurrentToolGameObject.Get()) {
            // A tool of this kind is visible only while the farmer works with an object, and each
            // state change sets that anew.
            toolObject->SetActive(newState == ActorState::InteractingWithObject);
            if (newState != ActorState::InteractingWithObject) {
                for (const auto& component : toolObject->components())
                    if (auto* addOn = dynamic_cast<IToolAddOn*>(component.get())) {
                        addOn->Destroy();
                        // Leaves the loop at the first add-on, so the component list is not walked
                        // any further after Destroy, which may change it.
                        break;
                    }
            }
        }
    }
    if (newState != ActorState::WaitingToInteractWithObject) {
        if (engine::Animator* machine = Animator()) machine->SetBool("IsWaitingToInteract", false);
    }
    if (newState != ActorState::Sleeping) DeactivateSleep();
}

void FarmerView::FishingActivity(int32_t, int32_t fishableObjId) {
    const ObjView* spot = ObjViewRegistry::Instance().GetView(fishableObjId).Get();
    if (spot == nullptr) {
        engine::Debug::LogError("Tried to start fishing activity with objId=" + std::to_string(fishableObjId) +
                                ", but this obj is NULL");
        return;
    }
    const engine::Vector3 at = spot->transform()->position();
    // The height difference is dropped so the farmer turns without tilting. From (1, 0, 3) to a
    // spot at (4, 1, 7) the look direction is (3, 0, 4). Standing right on the spot gives a zero
    // vector, and the turn is skipped.
    engine::Vector3 look(at.x - Position().x, 0.0f, at.z - Position().z);
    if (look.sqrMagnitude() > 0.0f)
        engine::TweenManager::RotateLocal(transform(), engine::Quaternion::LookRotation(look), FishingTurnSeconds);
    EnableFishingMiniGameBehaviour(at);
}

// Starts from a clean slate: each behaviour of the same kind is removed before a new one is added.
// The removal has to be immediate, because the loop asks for the component again and with a
// deferred one would keep finding the same object.
void FarmerView::EnableFishingMiniGameBehaviour(const engine::Vector3& interactionPosition) {
    const char* kind = IsMe() ? OwnFishingBehaviourType : OtherFishingBehaviourType;
    while (engine::Component* old = gameObject()->GetComponent(kind)) engine::Object::DestroyImmediate(old);
    engine::Component* added = gameObject()->AddComponent(kind);
    auto* fishing = dynamic_cast<IFishingBehaviour*>(added);
    if (fishing == nullptr) {
        engine::Debug::LogErrorFormat("FarmerView {}: {} is no fishing behaviour", ObjectId, kind);
        // A component that lacks the interface could not be ended by StopFishingMiniGameBehaviour,
        // so it is taken off again at once.
        if (added != nullptr) engine::Object::DestroyImmediate(added);
        return;
    }
    if (!IsMe()) fishing->SetInteractionPosition(interactionPosition);
}

// Searches by interface and not by type name, so it ends the own and the other players' kind
// alike. It stops at the first match, and with no fishing under way it does nothing.
void FarmerView::StopFishingMiniGameBehaviour() {
    for (const auto& component : gameObject()->components()) {
        if (auto* fishing = dynamic_cast<IFishingBehaviour*>(component.get())) {
            fishing->FinishFishingBehaviour(0.0f);
            return;
        }
    }
}

void FarmerView::HitByEnemy(const ObjView& enemy) {
    const float now = engine::Time::realtimeSinceStartup();
    // Enemies touching the farmer over many frames count as one hit until the cooldown has run
    // out. A hit exactly at its end is still ignored.
    if (now - lastTimeHitByEnemy <= HitCooldownSeconds) return;
    lastTimeHitByEnemy = now;
    const engine::Vector3 from = enemy.transform()->position();
    engine::Vector3 away = Position() - from;
    away.y = 0.0f;
    if (away.sqrMagnitude() > 0.0f) away = away.normalized();
    // The target is measured from the enemy, not from the farmer. An enemy at (2, 0, 0) and a
    // farmer at (5, 0, 4) give (3, 0, 4), normalized to (0.6, 0, 0.8), and the farmer is sent
    // HitPushDistance along that line from the enemy.
    GetMovement()->MoveFarmerTo(from + away * HitPushDistance, 1.0f, {}, nullptr, 0.0f, true,
                                FarmerMovementBehaviour::DefaultEqualDistanceSqr);
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto fx = frontEnd != nullptr ? frontEnd->VisualDB().FxPrefabs() : nullptr;
    if (fx != nullptr && !fx->DamageFx.empty()) {
        if (engine::GameObject* damage = fx->DamageFx.Instantiate(Position(), engine::Quaternion::identity))
            engine::Object::Destroy(damage, 1.0f);
    }
    if (engine::Animator* machine = Animator())
        machine->SetTrigger(CurrentToolType == ToolType::HANDS ? triggerBeeBiteHashNoTool : triggerBeeBiteHash);
    // Each client reports only its own farmer's hits, while push, effect and animation play for
    // whichever farmer was hit here.
    if (IsMe() && !ModuleSender::SendToServer(protocol::ClientCollisionRequestModule(enemy.ObjectId)))
        engine::Debug::LogWarning("FarmerView: the enemy's hit was not sent to the server");
}

// Gives -1 for the own farmer, and otherwise orders the other player against the account's id.
// With an own id of 40, player 57 gets 1 and player 12 gets 0.
int FarmerView::GetPlayerIndex() const {
    if (IsMe()) return -1;
    return PlayerId >= Game::Account().MyPlayerId ? 1 : 0;
}

// Energy above the maximum counts as full too, so 120 of 100 gives true.
bool FarmerView::HasFullEnergy() { return Game::Energy().CurrentEnergy >= Game::Energy().MaxEnergy(); }

}  // namespace tolvan
