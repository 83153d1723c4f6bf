/*
 * Drives a placed building through its life in the scene. OnSpawn copies the server state, counts
 * the building, plays a pending spawn effect and creates the custom bubble; later syncs refresh
 * the state and variant. Once the scene sync completes, the owner's level decides whether the
 * building itself or its locked model is shown, and whether a new-content badge appears. Taps,
 * interactions and moves are passed on to optional behaviour components found in Awake. The
 * bubble, the badge and the locked model are separate objects, so the view destroys them itself.
 */
#include "buildings/BuildingView.h"

#include "avatars/FarmerView.h"
#include "buildings/BuildingCustomBubble.h"
#include "buildings/BuildingRequestLog.h"
#include "buildings/BuildingSpawnEffect.h"
#include "buildings/BuildingStatistics.h"
#include "buildings/IBuildingCustomInteractionBehaviour.h"
#include "buildings/IBuildingCustomVisualBehaviour.h"
#include "buildings/LockedByLevelModelBehavior.h"
#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "world/views/IAssignedNpcs.h"
#include "world/views/SceneView.h"
#include "core/util/GameObjectUtils.h"
#include "economy/PlayerExp.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "quests/DescProgression.h"
#include "social/Friendlist.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/navigation/PlacementHelper.h"

namespace tolvan {

// Looked up on each call rather than stored, because a state sync can change VariantId. Callers
// must handle null, which a missing building desc gives.
const BuildingVariant* BuildingView::Variant() const {
    const BuildingDesc* desc = BuildingObjDesc();
    return desc != nullptr ? desc->GetVariant(0, VariantId) : nullptr;
}

float BuildingView::BuildingHeight() {
    // A negative height means not measured yet. The first call measures the object and later calls
    // reuse the result, so a change to the model after that does not alter it.
    if (buildingHeight < 0.0f) buildingHeight = GameObjectUtils::CalculateObjectHeight(gameObject());
    return buildingHeight;
}

bool BuildingView::HasCustomBubble() const {
    const BuildingDesc* desc = BuildingObjDesc();
    // LastState is set only from a building module, so a view spawned by another kind of module
    // gets no bubble.
    return desc != nullptr && desc->CustomBubble() != nullptr && LastState != nullptr;
}

NotificationBadge* BuildingView::NewContentBadge() const {
    engine::GameObject* badge = newContentNotificationUi.Get();
    return badge != nullptr ? badge->GetComponent<NotificationBadge>() : nullptr;
}

IBuildingCustomVisualBehaviour* BuildingView::CustomVisualBehaviour() const {
    // The handle stores a plain component, so the interface is reached by a cast on each call; an
    // empty handle gives null.
    return dynamic_cast<IBuildingCustomVisualBehaviour*>(customVisualBehaviour.Get());
}

IBuildingCustomInteractionBehaviour* BuildingView::CustomInteractionBehaviour() const {
    return dynamic_cast<IBuildingCustomInteractionBehaviour*>(customInteractionBehaviour.Get());
}

void BuildingView::Awake() {
    InteractiveObjectView::Awake();
    animator = engine::Handle<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
    for (engine::Component* component : GetComponentsInChildren<engine::Component>(true)) {
        // The first component that implements an interface wins, and later ones are ignored. One
        // component may serve as both the visual and the interaction behaviour.
        if (!customVisualBehaviour && dynamic_cast<IBuildingCustomVisualBehaviour*>(component) != nullptr)
            customVisualBehaviour = engine::Handle<engine::Component>(component);
        if (!customInteractionBehaviour && dynamic_cast<IBuildingCustomInteractionBehaviour*>(component) != nullptr)
            customInteractionBehaviour = engine::Handle<engine::Component>(component);
    }
}

void BuildingView::OnDestroy() {
    // These objects do not go away with the building's own object: the bubble was created through
    // the UI manager and the lock was instantiated on its own. Without this they would stay
    // behind.
    if (engine::GameObject* bubble = customBubble.Get()) engine::Object::Destroy(bubble);
    if (engine::GameObject* lock = instantiatedLockedModel.Get()) engine::Object::Destroy(lock);
    DestroyNotification();
    InteractiveObjectView::OnDestroy();
}

void BuildingView::OnSubscribe() {
    InteractiveObjectView::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::PlayerLevelUp>(this, &BuildingView::OnLevelEvent);
    Game::EventBus().Listen<TolvanEvent::RemotePlayerLevelUpdated>(this, &BuildingView::OnRemoteLevelEvent);
}

void BuildingView::OnUnsubscribe() {
    // Must mirror the Listen calls in OnSubscribe, or the event bus would keep a listener for a
    // view that no longer wants events.
    Game::EventBus().Unlisten<TolvanEvent::PlayerLevelUp>(this, &BuildingView::OnLevelEvent);
    Game::EventBus().Unlisten<TolvanEvent::RemotePlayerLevelUpdated>(this, &BuildingView::OnRemoteLevelEvent);
    InteractiveObjectView::OnUnsubscribe();
}

void BuildingView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    InteractiveObjectView::OnSpawn(state);
    const auto* building = protocol::moduleCast<protocol::BuildingSpawnModule>(&state);
    if (building == nullptr) {
        engine::Debug::LogErrorFormat("{}: spawned by a {}, not a building spawn; shown without variant or owner",
                                      name(), state.getClassInfo().name);
    } else {
        // The view keeps its own copy, as the module belongs to the caller. The clone comes back
        // as an owning pointer to a base type, so it is released, cast and at once taken over by
        // the shared pointer.
        LastState = std::shared_ptr<protocol::BuildingSpawnModule>(
            static_cast<protocol::BuildingSpawnModule*>(building->clone().release()));
        VariantId = building->variant;
        OwnerId = building->ownerId;
    }
    // Has to follow the assignment of OwnerId, because the statistics count a building only if its
    // owner is the own player.
    Game::BuildingStatistics().RegisterBuilding(*this);
    // Own buildings that may move or go to the stash take a press and hold on the own farm.
    // The drag sits above the buildings and is added by its registered name.
    const BuildingDesc* desc = BuildingObjDesc();
    const SceneView* scene = Game::GameLevel().Get();
    // The component check keeps a template that already carries the drag from getting a second
    // one.
    if (desc != nullptr && (desc->movable || desc->storable) && scene != nullptr && scene->IsMyScene() &&
        gameObject()->GetComponent("Tolvan.Draggable3D") == nullptr) {
        gameObject()->AddComponent("Tolvan.Draggable3D");
    }
    BuildingRequestLog& log = BuildingRequestLog::Instance();
    // The request is matched by desc id only, so the first building of that desc to spawn takes
    // it. The reset then keeps further ones from playing the effect again.
    if (log.LastRequestBuildingDescId == DescId()) {
        BuildingSpawnEffect::PlaySpawnEffect(*this, log.LastRequestType);
        log.Reset();
    }
    // The behaviour is told only after the state, variant and owner are in place, so it can read
    // them from the view.
    if (IBuildingCustomVisualBehaviour* visual = CustomVisualBehaviour()) visual->OnBuildingSpawned(*this);
    CreateCustomBubble();
}

void BuildingView::CreateCustomBubble() {
    const BuildingDesc* desc = BuildingObjDesc();
    UiManager* ui = Game::UI().Get();
    // An existing bubble is kept, so a second call creates no duplicate. HasCustomBubble also
    // vouches for the desc and its template, which are dereferenced just below without another
    // check.
    if (!HasCustomBubble() || customBubble || ui == nullptr) return;
    auto* bubble = ui->CreateChild<BuildingCustomBubble>(*desc->CustomBubble());
    if (bubble == nullptr) return;
    customBubble = engine::Handle<engine::GameObject>(bubble->gameObject());
    // A height set in the desc wins; the model is measured only when there is none.
    const float height = desc->customBubbleHeight.Enabled ? desc->customBubbleHeight.Value : BuildingHeight();
    // The bubble is a separate UI object, so its tap action holds a handle rather than the view
    // itself and does nothing once the view is gone.
    const engine::Handle<BuildingView> self(this);
    bubble->Setup(this, [self] {
        if (BuildingView* view = self.Get()) view->OnTap();
    }, height);
}

BuildingCustomBubble* BuildingView::CustomBubble() const {
    engine::GameObject* bubble = customBubble.Get();
    return bubble != nullptr ? bubble->GetComponent<BuildingCustomBubble>() : nullptr;
}

void BuildingView::UpdateCustomBubble() {
    if (BuildingCustomBubble* bubble = CustomBubble()) bubble->UpdateVisibility();
}

void BuildingView::OnStateSync(const protocol::ObjectSpawnModule& state) {
    InteractiveObjectView::OnStateSync(state);
    const auto* building = protocol::moduleCast<protocol::BuildingSpawnModule>(&state);
    if (building == nullptr) return;
    LastState = std::shared_ptr<protocol::BuildingSpawnModule>(
        static_cast<protocol::BuildingSpawnModule*>(building->clone().release()));
    // OwnerId is left as it was at the spawn, so OnRemove takes the building off the same owner's
    // count that OnSpawn added it to.
    VariantId = building->variant;
}

void BuildingView::OnSceneSyncCompleted() {
    InteractiveObjectView::OnSceneSyncCompleted();
    UpdateBuildingUnlock();
}

void BuildingView::OnRemove() {
    InteractiveObjectView::OnRemove();
    // Balances the registration in OnSpawn; without it the count would stay too high and use up
    // the player's placement limit.
    Game::BuildingStatistics().UnregisterBuilding(*this);
    if (engine::GameObject* lock = instantiatedLockedModel.Get()) engine::Object::Destroy(lock);
    // Clearing the handle keeps OnDestroy from destroying the same model again. The custom bubble
    // is not touched here but in OnDestroy.
    instantiatedLockedModel.Clear();
    DestroyNotification();
}

void BuildingView::OnTap() {
    InteractiveObjectView::OnTap();
    if (engine::Animator* machine = StateMachine()) machine->SetTrigger("Tap");
    // The first tap on any building of a desc marks the desc as seen, on a friend's farm too.
    DescProgression& progression = Game::DescProgression();
    const int32_t value = progression.GetValue(DescId());
    // The mark is added on top of the stored value, so a value v becomes v + SeenMarkValue and the
    // earlier progress can still be read by subtracting it. The comparison keeps later taps from
    // adding the mark again, and ShouldCreateNotification uses the same threshold.
    if (value < SeenMarkValue) progression.SetDesc(DescId(), value + SeenMarkValue);
    DestroyNotification();
    if (IBuildingCustomInteractionBehaviour* custom = CustomInteractionBehaviour()) custom->OnTap();
}

engine::Vector3 BuildingView::InteractionPosition(const FarmerView* farmer) const {
    IBuildingCustomInteractionBehaviour* custom = CustomInteractionBehaviour();
    const SpawnableObjectDesc* desc = Desc();
    // A custom behaviour replaces the base calculation entirely and is given the desc's radius, or
    // 0 without a desc.
    if (custom != nullptr) return custom->GetInteractionPosition(farmer, desc != nullptr ? desc->radius : 0.0f);
    return InteractiveObjectView::InteractionPosition(farmer);
}

void BuildingView::Interact(ActorView* interactor) {
    InteractiveObjectView::Interact(interactor);
    // The event goes out before the custom behaviour runs, so the behaviour acts after it has been
    // posted.
    Game::EventBus().Post<TolvanEvent::InteractWithBuilding>(engine::Handle<ObjView>(this));
    if (IBuildingCustomInteractionBehaviour* custom = CustomInteractionBehaviour())
        custom->Interact(dynamic_cast<FarmerView*>(interactor));
}

float BuildingView::GetProductionLoopClipLength() {
    // The animator stand-in exchanges no clips, so no clip replaces "ph_production_loop".
    return _cachedProductionLoopClipLength;
}

void BuildingView::SetTilePosition(const engine::Vector2Int& tile) {
    const BuildingVariant* variant = Variant();
    const engine::Vector2Int size = variant != nullptr ? variant->size : engine::Vector2Int();
    const engine::Vector3 corner = PlacementHelper::GetWorldPosition(tile);
    const float half = PlacementHelper::TileSize * 0.5f;
    SetPosition(engine::Vector3(corner.x + static_cast<float>(size.x) * half, corner.y,
                                corner.z + static_cast<float>(size.y) * half));
}

// Hides by moving renderers from layer 0 to HiddenLayer and shows by moving them back. Renderers
// on other layers are left alone, because showing puts everything on HiddenLayer back on layer 0
// and could not restore another layer. Repeated calls with the same value change nothing.
void BuildingView::ToggleVisibility(bool visible) {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        engine::GameObject* holder = renderer->gameObject();
        if (visible) {
            if (holder->layer() == HiddenLayer) holder->SetLayer(0);
        } else if (holder->layer() == 0) {
            holder->SetLayer(HiddenLayer);
        } else if (holder->layer() != HiddenLayer) {
            engine::Debug::LogWarning("BuildingView.ToggleVisibility(): Renderer " + holder->name() +
                                      " is not on the default layer. We won't hide it.");
        }
    }
}

void BuildingView::OnBeginBuildingMovement() {
    if (IBuildingCustomInteractionBehaviour* custom = CustomInteractionBehaviour()) custom->OnBeginBuildingMovement();
    if (IBuildingCustomVisualBehaviour* visual = CustomVisualBehaviour()) visual->OnBeginBuildingMovement();
    // The assigned NPCs are optional: with no implementation installed, the move simply goes on
    // without them.
    if (IAssignedNpcs* npcs = IAssignedNpcs::Installed()) npcs->MovementStarted(*this);
}

void BuildingView::OnPredictedBuildingPlacementDone(BuildingPlacementDoneEvent placementEvent) {
    // The NPCs hear of the placement before the visual behaviour, the reverse of the order used
    // when the move begins.
    if (IAssignedNpcs* npcs = IAssignedNpcs::Installed()) npcs->PlacementDone(*this, placementEvent);
    if (IBuildingCustomVisualBehaviour* visual = CustomVisualBehaviour()) visual->OnBuildingMoved(placementEvent);
}

// Asks the best source first: the own player's experience, then a farmer of that owner in the
// scene, then the friend list. The answer is -1 when none of them knows the owner.
int32_t BuildingView::OwnerLevel() const {
    if (OwnerId == Game::Account().MyPlayerId) return Game::PlayerExp().Level();
    int32_t level = -1;
    for (const engine::Handle<FarmerView>& farmer : Game::PlayersInScene()) {
        // The farmer's level may itself be negative; the check after the loop then falls through
        // to the friend list.
        if (farmer && farmer->PlayerId == OwnerId) level = farmer->RemotePlayerLevel;
    }
    if (level >= 0) return level;
    if (const Friend* owner = Game::Friendlist().GetFriendById(OwnerId)) return owner->Data.level;
    return -1;
}

void BuildingView::UpdateBuildingUnlock() {
    const BuildingDesc* desc = BuildingObjDesc();
    const int32_t level = OwnerLevel();
    // An unknown owner level leaves the building as it is rather than locking it.
    if (desc == nullptr || level < 0) return;
    // Reaching the requirement is enough: with a requirement of 5, level 5 unlocks and level 4
    // locks.
    SetUnlockedByLevel(level >= desc->levelRequirement);
}

void BuildingView::SetUnlockedByLevel(bool unlocked) {
    // Everything below runs only on a change of state, so repeated level events neither create a
    // second lock nor bring up the badge again.
    if (isUnlocked == unlocked) return;
    isUnlocked = unlocked;
    if (unlocked) {
        if (engine::GameObject* lock = instantiatedLockedModel.Get()) engine::Object::Destroy(lock);
        instantiatedLockedModel.Clear();
    } else if (!instantiatedLockedModel) {
        const BuildingVariant* variant = Variant();
        if (variant != nullptr && !variant->LockedByLevelModel.empty()) {
            instantiatedLockedModel = engine::Handle<engine::GameObject>(
                variant->LockedByLevelModel.Instantiate(Position(), Rotation()));
        }
        // Only the own player is told what unlocks it; on a friend's farm it just stands there.
        engine::GameObject* lock = instantiatedLockedModel.Get();
        if (lock != nullptr && OwnerId == Game::Account().MyPlayerId) {
            auto* behaviour = lock->GetComponent<LockedByLevelModelBehavior>();
            // A template that already carries the behaviour keeps its own; otherwise one is added
            // before Init.
            if (behaviour == nullptr) behaviour = lock->AddComponent<LockedByLevelModelBehavior>();
            behaviour->Init(std::dynamic_pointer_cast<const BuildingDesc>(ObjDesc));
        }
    }
    // Only the building's own renderers are switched. The locked model is a separate object and
    // stays visible while the building is hidden.
    ToggleVisibility(unlocked);
    EnableClickColliders(unlocked);
    // Comes last, so the badge is made only after the building is visible again, and only if the
    // desc is still unseen.
    if (unlocked && ShouldCreateNotification()) CreateNotification();
}

bool BuildingView::ShouldCreateNotification() const {
    // Ownership matters here because the seen mark is kept per desc for the own player; another
    // farm's building gets no badge.
    return Game::DescProgression().GetValue(DescId()) < SeenMarkValue && OwnerId == Game::Account().MyPlayerId;
}

void BuildingView::CreateNotification() {
    const BuildingDesc* desc = BuildingObjDesc();
    UiManager* ui = Game::UI().Get();
    // The handle check allows one badge at a time, and a desc without a badge template gets none.
    if (desc == nullptr || desc->NewContentNotification.empty() || newContentNotificationUi || ui == nullptr) return;
    NotificationBadge* badge = ui->CreateChild<NotificationBadge>(desc->NewContentNotification);
    if (badge == nullptr) return;
    newContentNotificationUi = engine::Handle<engine::GameObject>(badge->gameObject());
    badge->SetValue(1);
    // Placed at once, so the badge need not wait for the next LateUpdate to reach its building.
    FollowOnCanvas(badge->gameObject(), BuildingHeight());
}

// Called on a tap, on removal and on destruction. Clearing the handle turns a repeated call into a
// no-op and lets CreateNotification make a new badge later.
void BuildingView::DestroyNotification() {
    if (engine::GameObject* badge = newContentNotificationUi.Get()) engine::Object::Destroy(badge);
    newContentNotificationUi.Clear();
}

void BuildingView::LateUpdate() {
    InteractiveObjectView::LateUpdate();
    // The canvas position depends on both the camera and the building, so it is worked out anew on
    // each call; the height comes from the stored measurement.
    if (engine::GameObject* badge = newContentNotificationUi.Get()) FollowOnCanvas(badge, BuildingHeight());
}

// Projects a point the given height above the building into the canvas space of the element's
// parent, so the element must already be parented to a RectTransform. Without one, or without a
// main camera, it keeps its position.
void BuildingView::FollowOnCanvas(engine::GameObject* element, float height) const {
    const engine::Camera* camera = engine::Camera::main();
    auto* parent = dynamic_cast<engine::RectTransform*>(element->transform()->parent());
    if (camera == nullptr || parent == nullptr) return;
    const engine::Vector3 above = Position() + engine::Vector3(0.0f, height, 0.0f);
    element->transform()->SetLocalPosition(
        engine::Vector3(UiUtils::GetCanvasSpaceCoordinatesFromWorldSpace(*camera, *parent, above)));
}

}  // namespace tolvan
