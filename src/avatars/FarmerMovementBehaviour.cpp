/*
 * Turns a move request into a predicted walk and runs the farmer's work on objects. MoveFarmerTo
 * posts the own farmer's request, lets CalculateAndSetPath build CurrentWalkPath, sends its
 * waypoints to the server, then has HandleClientMoveTo start the walk; OnTargetReached,
 * StopWalking or an unreachable tap clears the path again. InteractWithObject stores
 * currentInteractedObject, which Update uses for facing and ToolHit and ToolTriggerSound use for
 * effects. That handle is dropped by a new move request or once the farmer is no longer
 * interacting.
 */
#include "avatars/FarmerMovementBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "avatars/CompanionView.h"
#include "avatars/FarmerView.h"
#include "avatars/WalkPathRenderer.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "world/assets/AssetManager.h"
#include "world/assets/TemplateAsset.h"
#include "world/records/ToolDesc.h"
#include "production/IHarvestable.h"
#include "protocol/CharacterAnimationRequestModule.h"
#include "protocol/MovementRequestModule.h"
#include "render/CameraBehaviourManager.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/scene/LevelController.h"
#include "world/views/InteractiveObjectView.h"

namespace tolvan {

namespace {

// Below this squared ground distance a point counts as the tapped one.
constexpr float kOnMeshSqr = 0.001f;

float GroundDistanceSqr(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

std::string Format(const engine::Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

void PostPlayerActionStarted() {
    if (::tolvan::LevelController* level = Game::LevelController().Get()) level->OnNewPlayerActionStarted.Post();
}

}  // namespace

void FarmerMovementBehaviour::Init(FarmerView* farmerView, engine::Camera* camera) {
    farmer = farmerView;
    markerCamera = camera;
    ActorMovementBehaviour::Init(farmerView);
    // DrawPath and HandleUnreachableTargetSelection fetch this component by type and draw nothing
    // without it; get-or-add keeps a second Init from stacking another.
    gameObject()->GetOrAddComponent<WalkPathRenderer>();
}

// Tries the farmer bound by Init, then the actor's owner, then a FarmerView on the same object. It
// can still be none, so callers check and fall back to defaults such as DefaultWalkSpeed and all
// mesh areas.
FarmerView* FarmerMovementBehaviour::GetFarmerView() const {
    if (FarmerView* bound = farmer.Get()) return bound;
    if (auto* owner = dynamic_cast<FarmerView*>(Owner())) return owner;
    return GetComponent<FarmerView>();
}

bool FarmerMovementBehaviour::MoveFarmerTo(const engine::Vector3& worldPosition, float requiredInteractionVicinity,
                                           engine::Handle<ObjView> destinationView,
                                           std::function<void()> onTargetReached, float interactionDistance,
                                           bool drawPath, float equalDistanceSquared) {
    FarmerView* view = GetFarmerView();
    if (view != nullptr && view->IsMe()) {
        // The repeat action may be run long after this call, so it holds a handle and does nothing
        // once this component is gone. Running it goes through the whole request again, including
        // this post.
        const engine::Handle<FarmerMovementBehaviour> self(this);
        std::function<void()> repeat = [self, worldPosition, requiredInteractionVicinity, destinationView,
                                        onTargetReached, interactionDistance, drawPath, equalDistanceSquared] {
            if (FarmerMovementBehaviour* alive = self.Get())
                alive->MoveFarmerTo(worldPosition, requiredInteractionVicinity, destinationView, onTargetReached,
                                    interactionDistance, drawPath, equalDistanceSquared);
        };
        OnMovementRequestByMe.Post(std::move(repeat), destinationView);
    }
    // Forgotten before the CanMove check, so even a refused request ends the link to the object
    // being worked on.
    currentInteractedObject.Reset();
    if (view != nullptr && !view->CanMove) return false;
    engine::NavMeshPath navMeshPath;
    // A copy, because CalculateAndSetPath may move it to the nearest mesh point; worldPosition
    // stays the spot asked for, which is where the cross is drawn.
    engine::Vector3 destination = worldPosition;
    if (!CalculateAndSetPath(navMeshPath, destination, onTargetReached, interactionDistance, equalDistanceSquared)) {
        HandleUnreachableTargetSelection(worldPosition);
        return false;
    }
    // No corners with a true result means there is nothing to walk: the request repeated the
    // current target, or Arrived has already run.
    if (navMeshPath.corners().empty()) return true;
    SendPathToServer(CurrentWalkPath->Waypoints());
    // Read before the walk starts or Arrived runs, since the callback may start or stop a walk and
    // so change CurrentWalkPath.
    const float duration = CurrentWalkPath->DurationInSecs();
    bool reachable = true;
    // Compared as a square: a path ending 0.08 away gives 0.0064, under 0.01, so the callback runs
    // at once without a walk; one ending 0.2 away gives 0.04 and is walked.
    if (GroundDistanceSqr(CurrentWalkPath->TargetPosition(), ViewTransform()->position()) > MinWalkDistanceSqr) {
        reachable = HandleClientMoveTo(destination, requiredInteractionVicinity, std::move(onTargetReached));
    } else {
        Arrived(onTargetReached);
    }
    if (drawPath) DrawPath(navMeshPath, worldPosition, destinationView.Exists(), reachable, duration);
    return true;
}

bool FarmerMovementBehaviour::MoveFarmerTo(const engine::Vector3& worldPosition) {
    return MoveFarmerTo(worldPosition, 1.0f, {}, nullptr, 0.0f, true, DefaultEqualDistanceSqr);
}

// Three results: false when no path can be made; true with empty corners when no new walk is
// needed; true with corners when CurrentWalkPath and target have been set. worldPosition may come
// back moved onto the mesh.
bool FarmerMovementBehaviour::CalculateAndSetPath(engine::NavMeshPath& navMeshPath, engine::Vector3& worldPosition,
                                                  const std::function<void()>& onTargetReached,
                                                  float interactionDistance, float sqrEpsilonThreshold) {
    navMeshPath.ClearCorners();
    engine::Vector3 start = ViewTransform()->position();
    if (CurrentWalkPath != nullptr && IsWalking()) {
        // With the default threshold of 0.0625, a new point within 0.25 of the current target is a
        // repeat: 0.2 away gives 0.04 and the walk goes on untouched.
        if (engine::Vector3(CurrentWalkPath->TargetPosition() - worldPosition).sqrMagnitude() <= sqrEpsilonThreshold)
            return true;
        start = CurrentWalkPath->PositionNow();
    }
    const FarmerView* view = GetFarmerView();
    const float speed = view != nullptr ? view->GetWalkSpeed() : FarmerView::DefaultWalkSpeed;
    if (engine::Vector3(start - worldPosition).sqrMagnitude() <= sqrEpsilonThreshold) {
        Arrived(onTargetReached);
        return true;
    }
    const int areas = view != nullptr ? view->AccessableNavMeshAreas() : engine::NavMesh::AllAreas;
    // A failed query can come from either end. The mesh is sampled around the request first: a hit
    // 0.3 to the side gives 0.09, over kOnMeshSqr, so the destination moves there; a hit straight
    // above or below means the destination is fine, and the farmer's own position is corrected
    // instead.
    if (!NavMeshHelper::GetPath(navMeshPath, start, worldPosition, areas)) {
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(worldPosition, hit, TapMeshSearchDistance, areas)) return false;
        // The ground the player taps lies a little below the mesh: only a point beside the
        // tap means the tap was off the mesh.
        if (GroundDistanceSqr(hit.position, worldPosition) > kOnMeshSqr) {
            worldPosition = hit.position;
        } else if (!PutFarmerBackOnMesh(start)) {
            return false;
        }
        // From where the farmer stands now: the old spot was off the mesh.
        if (!NavMeshHelper::GetPath(navMeshPath, start, worldPosition, areas)) return false;
    }
    // Has to come before the assignment: this class's StopWalking resets CurrentWalkPath and would
    // throw the new path away.
    StopWalking(false);
    CurrentWalkPath = ClientPathfinding::Create(navMeshPath, speed, interactionDistance);
    if (CurrentWalkPath == nullptr) {
        navMeshPath.ClearCorners();
        return false;
    }
    target = CurrentWalkPath->TargetPosition();
    return true;
}

// The value passed in start is not used; it is only written, on success. The farmer's actual
// position is sampled in two passes: 0.05 off the mesh is corrected silently, 0.8 off is logged
// and found by the wider search, and 2 off fails with the farmer left in place.
bool FarmerMovementBehaviour::PutFarmerBackOnMesh(engine::Vector3& start) {
    engine::Transform* placed = ViewTransform();
    const FarmerView* view = GetFarmerView();
    const int areas = view != nullptr ? view->AccessableNavMeshAreas() : engine::NavMesh::AllAreas;
    const engine::Vector3 old = placed->position();
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(old, hit, FarmerMeshSearchDistance, areas)) {
        placed->SetPosition(hit.position);
        start = hit.position;
        return true;
    }
    engine::Debug::Log("Farmer could be trapped at Pos: " + Format(old) +
                       " (Could be a misdetection). Resetting Position to closest point on NavMesh...");
    if (!engine::NavMesh::SamplePosition(old, hit, FarmerResetSearchDistance, areas)) {
        engine::Debug::Log("Resetting Position failed... found no nearby pos on the nav mesh");
        return false;
    }
    placed->SetPosition(hit.position);
    start = hit.position;
    engine::Debug::Log(fmt::format("Reset farmer position to {} OldHeight: {:.2f} NewHeight: {:.2f} OldPos: {} "
                                   "NewPos: {} dist: {:.2f}",
                                   Format(hit.position), old.y, hit.position.y, Format(old), Format(hit.position),
                                   engine::Vector3::Distance(old, hit.position)));
    return true;
}

bool FarmerMovementBehaviour::HandleClientMoveTo(const engine::Vector3& worldPosition,
                                                 float requiredInteractionVicinity,
                                                 std::function<void()> onTargetReached) {
    FarmerView* view = GetFarmerView();
    if (view != nullptr) {
        if (::tolvan::CompanionView* companion = view->CompanionView.Get())
            companion->FollowPlayerMovement(CurrentWalkPath->TargetPosition());
    }
    const float m = engine::Vector3::Distance(worldPosition, CurrentWalkPath->TargetPosition());
    // Measured from the path's end to the destination, and strictly less: with a vicinity of 1.5,
    // an end 1.2 away keeps the callback, while 1.5 or 2 drops it. The farmer still walks as far
    // as the path goes.
    const bool reachable = m < requiredInteractionVicinity;
    if (!reachable && onTargetReached) {
        engine::Debug::Log(
            fmt::format("Won't invoke interaction with object. Player won't reach requiredInteractionVicinity: {}",
                        requiredInteractionVicinity));
    }
    // An arrival out of reach runs nothing, not even what an earlier walk left behind.
    SetOnCurrentTargetReached(reachable ? std::move(onTargetReached) : nullptr);
    FollowPath(CurrentWalkPath);
    if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager())
        camera->TrySwitchCameraMode(CameraMode::Panning);
    return reachable;
}

// Used when no walk is needed, so the callback runs inside the request itself, before MoveFarmerTo
// returns. The event is posted after it, for the own farmer only.
void FarmerMovementBehaviour::Arrived(const std::function<void()>& onTargetReached) {
    if (onTargetReached) onTargetReached();
    const FarmerView* view = GetFarmerView();
    if (view != nullptr && view->IsMe()) Game::EventBus().Post<TolvanEvent::PlayerReachedDestination>();
}

void FarmerMovementBehaviour::DrawPath(const engine::NavMeshPath& navMeshPath, const engine::Vector3& worldPosition,
                                       bool destinationIsObject, bool isTargetReachable, float drawDurationInSecs) {
    WalkPathRenderer* marker = GetComponent<WalkPathRenderer>();
    if (marker == nullptr) return;
    const bool partial = navMeshPath.status() == engine::NavMeshPathStatus::PathPartial;
    if (partial && !destinationIsObject) marker->DrawX(worldPosition);
    // For an object the circle marks a target out of reach; for the ground it marks a complete
    // path. A partial path to the ground gets the cross at the tapped spot and no circle.
    const bool circle = destinationIsObject ? !isTargetReachable : !partial;
    marker->DrawPath(navMeshPath.corners(), circle, drawDurationInSecs);
}

// The message carries the object id of Game::Me(), so nothing is sent while there is no own
// farmer. A failed send is only logged; in both cases the local walk goes on.
void FarmerMovementBehaviour::SendPathToServer(const std::vector<engine::Vector3>& waypoints) {
    const FarmerView* me = Game::Me().Get();
    if (me == nullptr) {
        engine::Debug::LogWarning("FarmerMovementBehaviour: a walk without an own farmer is not sent");
        return;
    }
    protocol::List<protocol::Vector3fModule> points;
    points.reserve(waypoints.size());
    for (const engine::Vector3& corner : waypoints) points.emplace_back(corner.x, corner.y, corner.z);
    if (!ModuleSender::SendToServer(
            protocol::MovementRequestModule(me->ObjectId, protocol::PathModule(std::move(points)))))
        engine::Debug::LogWarning("FarmerMovementBehaviour: the walk was not sent to the server");
}

void FarmerMovementBehaviour::StopWalking(bool transitionToIdle) {
    ActorMovementBehaviour::StopWalking(transitionToIdle);
    CurrentWalkPath.reset();
}

void FarmerMovementBehaviour::OnTargetReached() {
    lastArrival = ViewTransform()->position();
    // Cleared before the base handler runs, so a walk begun from within it would not be wiped
    // afterwards.
    CurrentWalkPath.reset();
    ActorMovementBehaviour::OnTargetReached();
}

void FarmerMovementBehaviour::HandleUnreachableTargetSelection(const engine::Vector3& worldPosition) {
    if (WalkPathRenderer* marker = GetComponent<WalkPathRenderer>()) marker->DrawX(worldPosition);
    // What the player sees of the cross; the headless display prints it.
    engine::UiPresenter::Notice(
        fmt::format("world: the farmer cannot get to ({:.1f}, {:.1f})", worldPosition.x, worldPosition.z));
    if (const ActorView* owner = Owner(); owner != nullptr && owner->IsMoving()) StopWalking(true);
    CurrentWalkPath.reset();
    PostPlayerActionStarted();
}

int64_t FarmerMovementBehaviour::WalkArrivalTimeInMs() const {
    return CurrentWalkPath != nullptr ? CurrentWalkPath->ArrivalTime() : ClientPathfinding::ServerTimeNowInMs();
}

float FarmerMovementBehaviour::WalkRemainingDurationInSecs() const {
    // Subtracted as whole milliseconds before the float conversion, which would round large clock
    // values. An arrival 2500 ms ahead gives 2.5; the result is not clamped, so an arrival time
    // already past gives a negative value.
    return static_cast<float>(WalkArrivalTimeInMs() - ClientPathfinding::ServerTimeNowInMs()) / 1000.0f;
}

std::string FarmerMovementBehaviour::WalkSummary() const {
    if (CurrentWalkPath != nullptr && IsWalking()) return fmt::format("walking to ({:.1f}, {:.1f})", target.x, target.z);
    if (lastArrival) return fmt::format("arrived at ({:.1f}, {:.1f})", lastArrival->x, lastArrival->z);
    return {};
}

namespace {

void SendAnimationState(protocol::CharacterAnimationState state) {
    if (!ModuleSender::SendToServer(protocol::CharacterAnimationRequestModule(state)))
        engine::Debug::LogWarning("FarmerMovementBehaviour: the idle pose was not sent to the server");
}

}  // namespace

// The server is told IDLE whatever the pose, but a transition plays only from sleeping or sitting.
void FarmerMovementBehaviour::HandleIdleState(ActorState state) {
    SendAnimationState(protocol::CharacterAnimationState::IDLE);
    if (state == ActorState::Sleeping) TransitionToIdleFromSleeping();
    else if (state == ActorState::Sitting) TransitionToIdleFromSitting();
}

void FarmerMovementBehaviour::HandleSittingState() {
    SendAnimationState(protocol::CharacterAnimationState::IDLE_SIT);
    TransitionToSitting();
}

void FarmerMovementBehaviour::HandleSleepingState() {
    SendAnimationState(protocol::CharacterAnimationState::IDLE_SLEEP);
    TransitionToSleeping();
    if (FarmerView* view = GetFarmerView()) view->ActivateSleep();
}

void FarmerMovementBehaviour::SetExhaustedState(bool isExhausted) {
    if (engine::Animator* animator = ActorAnimator()) animator->SetBool("IsExhausted", isExhausted);
}

void FarmerMovementBehaviour::InteractWithObject(InteractiveObjectView* interactiveObject) {
    auto* harvestable = dynamic_cast<IHarvestable*>(interactiveObject);
    FarmerView* view = GetFarmerView();
    if (harvestable == nullptr || view == nullptr) return;
    // The own farmer needs its request still pending; without one, its state, clip and handle stay
    // as they were. Other farmers skip this test.
    if (view->IsMe() && !harvestable->HasPendingPlayerInteractionRequest()) return;
    // Update keeps this only while IsInteracting holds, and ToolHit and ToolTriggerSound do
    // nothing without it.
    currentInteractedObject = interactiveObject;
    view->SetState(ActorState::InteractingWithObject);
    engine::Animator* animator = ActorAnimator();
    // A fishing farmer enters here even with no clip, and SetToolUseAnim then returns at once, so
    // the error is logged only for a missing clip outside fishing.
    if (harvestable->ToolUseAnim() != nullptr || IsFishing) {
        SetToolUseAnim(harvestable->ToolUseAnim(), false);
    } else {
        engine::Debug::LogError("InteractWithObject(): Can't play tool use anim. Tool Use clip for " +
                                interactiveObject->name() + " is null");
    }
    TriggerHarvest();
    harvestable->JoinInteraction(view);
    // The impacts come from the swing clip's events; a farmer without a state machine swings
    // no clip, so its work counts one impact at the start and the object still shows the hit.
    if (animator == nullptr) harvestable->PlayToolImpactEffect();
}

void FarmerMovementBehaviour::SetToolUseAnim(const engine::AnimationClipRef& clip, bool rebind) {
    if (IsFishing) return;
    if (clip == nullptr) {
        engine::Debug::LogError("SetToolUseAnim(): Can't set tool use anim because the animation is null");
        return;
    }
    if (engine::Animator* animator = ActorAnimator())
        GameObjectUtils::ReplaceAnimClip(animator, ToolUsePlaceholder, clip, rebind, true);
}

void FarmerMovementBehaviour::Update() {
    const FarmerView* view = GetFarmerView();
    if (view == nullptr || !view->IsInteracting()) {
        currentInteractedObject.Reset();
        return;
    }
    auto* harvestable = dynamic_cast<IHarvestable*>(currentInteractedObject.Get());
    if (harvestable == nullptr) return;
    const float yaw = view->CurrentToolType == ToolType::AXE ? AxeYawOffset : 0.0f;
    const engine::Quaternion facing =
        harvestable->InteractorRotation(view) * engine::Quaternion::Euler(0.0f, yaw, 0.0f);
    // At 60 frames a second this is 14/60, about 0.23 of the remaining turn per frame. The cap
    // makes frames longer than 1/14 s, about 0.07 s, finish the turn at once.
    const float t = std::min(engine::Time::deltaTime() * FacingRate, 1.0f);
    engine::Transform* turning = ViewTransform();
    turning->SetRotation(engine::Quaternion::Slerp(turning->rotation(), facing, t));
}

void FarmerMovementBehaviour::LateUpdate() {
    if (IsFishing) return;
    engine::Animator* animator = ActorAnimator();
    if (animator == nullptr) return;
    // Only a trigger still set is written: the animator's history stays the record of what
    // the farmer did rather than two lines a frame.
    for (const int32_t trigger : {AnimHashes::Harvest, AnimHashes::Idle})
        if (animator->GetBool(trigger)) animator->ResetTrigger(trigger);
}

void FarmerMovementBehaviour::ToolHit() {
    auto* harvestable = dynamic_cast<IHarvestable*>(currentInteractedObject.Get());
    if (harvestable == nullptr) return;
    harvestable->PlayToolImpactEffect();
    engine::Template effect = harvestable->ToolImpactEffectOverride();
    const FarmerView* view = GetFarmerView();
    const ToolDesc* tool = view != nullptr ? view->CurrentToolDesc.get() : nullptr;
    // The object's own effect wins; the tool's default is looked up only when the override is
    // empty.
    if (effect.empty() && tool != nullptr && !tool->DefaultImpactFx.IsEmpty()) {
        const auto asset =
            AssetManager::Instance().GetByPath<TemplateAsset>(tool->DefaultImpactFx.bundle, tool->DefaultImpactFx.path);
        if (asset != nullptr) effect = asset->Template;
    }
    if (!effect.empty()) PlaceImpactEffect(effect);
}

void FarmerMovementBehaviour::PlaceImpactEffect(const engine::Template& effect) {
    const FarmerView* view = GetFarmerView();
    const ToolDesc* tool = view != nullptr ? view->CurrentToolDesc.get() : nullptr;
    engine::GameObject* placed = nullptr;
    if (tool != nullptr && tool->DefaultImpactFxParent == ToolImpactFxParent::CustomToolTransform) {
        const engine::GameObject* toolObject = view->CurrentToolGameObject.Get();
        engine::Transform* location =
            toolObject != nullptr ? GameObjectUtils::FindDeepChild(toolObject->transform(), ImpactFxLocationName)
                                  : nullptr;
        // This branch has no fallback to the farmer: without a tool object, or without its
        // location child, no effect is made.
        if (location == nullptr) return;
        placed = effect.Instantiate(location);
        if (placed != nullptr) {
            placed->transform()->SetLocalPosition(engine::Vector3::zero);
            placed->transform()->SetLocalRotation(engine::Quaternion::identity);
        }
    } else {
        // Made at the farmer, then left in the world where the blow landed.
        placed = effect.Instantiate(ViewTransform());
        // Dropping the parent while keeping the world placement means the effect does not follow
        // the farmer as it turns or walks off.
        if (placed != nullptr) placed->transform()->SetParent(nullptr, true);
    }
    // Destroyed with a delay, so each effect goes after 3 seconds on its own and needs no tracking
    // here.
    if (placed != nullptr) engine::Object::Destroy(placed, ImpactFxSeconds);
}

void FarmerMovementBehaviour::ToolTriggerSound() {
    // A cue that comes after the object was let go finds no harvestable and stays silent.
    if (auto* harvestable = dynamic_cast<IHarvestable*>(currentInteractedObject.Get())) harvestable->PlayToolSoundEffect();
}

}  // namespace tolvan
