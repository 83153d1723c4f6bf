/*
 * Connects an actor in the scene with the modules the server sends about it. RegisterHandlers
 * binds modules to methods, which hand walks and interactions to the movement component and emotes
 * to the emote handler. OnSpawn attaches that component and gives the actor its own animator
 * controller; a walk that comes earlier is logged and ignored. Server paths pass through
 * GetPath3D, which lets them begin where the actor stands, and the speed is adjusted to match.
 * SetState is where state changes are noticed and reported.
 */
#include "avatars/ActorView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "avatars/ActorActivityReport.h"
#include "avatars/ActorEmoteHandler.h"
#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/records/ActorDesc.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/anim/AnimHashes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/GameObject.h"
#include "production/IHarvestable.h"
#include "protocol/CancelActivityResponseModule.h"
#include "protocol/EmoteFailedResponseModule.h"
#include "protocol/EmoteResponseModule.h"
#include "protocol/FollowPathActivityModule.h"
#include "protocol/ObjectInteractionModule.h"
#include "protocol/PathFailedRequestModule.h"
#include "protocol/PathRequestResponseModule.h"
#include "protocol/PathResponseRequestModule.h"
#include "protocol/RunPathActivityModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

namespace {

engine::Vector3 ToPosition(const protocol::Vector3fModule& point) { return {point.x, point.y, point.z}; }

// A copy of the controller for one actor, so that its clip overrides never reach the others.
std::shared_ptr<engine::RuntimeAnimatorController> PrivateCopy(
    const std::shared_ptr<engine::RuntimeAnimatorController>& shared) {
    if (const auto plain = std::dynamic_pointer_cast<engine::AnimatorController>(shared))
        return std::make_shared<engine::AnimatorController>(*plain);
    if (const auto overrides = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(shared))
        return std::make_shared<engine::AnimatorOverrideController>(*overrides);
    // Null or another kind of controller is handed back as it is and stays shared.
    return shared;
}

}  // namespace

// The name lists follow the order of the handlers' parameters, so a change to a signature has to
// be made in its list too.
void ActorView::RegisterHandlers(ObjViewHandlers::Registrar<ActorView>& registrar) {
    registrar.Handle<protocol::FollowPathActivityModule>("FollowPathActivity", &ActorView::FollowPathActivity,
                                                         {"objId", "path", "startTime", "duration"});
    registrar.Handle<protocol::RunPathActivityModule>("RunPathActivity", &ActorView::RunPathActivity,
                                                      {"objId", "startTime", "speed", "duration", "path"});
    registrar.Handle<protocol::CancelActivityResponseModule>("CancelActivity", &ActorView::CancelActivity, {"objId"});
    registrar.Handle<protocol::EmoteResponseModule>("EmoteResponseModule", &ActorView::EmoteResponseModule,
                                                    {"objId", "emoteDescId"});
    registrar.Handle<protocol::EmoteFailedResponseModule>(
        "EmoteFailedResponseModule", &ActorView::EmoteFailedResponseModule, {"objId", "noEmoteDuration"});
    registrar.Handle<protocol::PathRequestResponseModule>("ServerPathRequest", &ActorView::ServerPathRequest,
                                                          {"objId", "destination"});
    registrar.Handle<protocol::ObjectInteractionModule>("ObjectInteraction", &ActorView::ObjectInteraction,
                                                        {"objId", "harvestableObjId", "toolDescId"});
}

void ActorView::EmoteResponseModule(int32_t /*objId*/, int32_t emoteDescId) { PlayEmote(emoteDescId); }

void ActorView::PlayEmote(int32_t emoteDescId) {
    // An actor made without a spawn module gets its handler at its first emote.
    if (emoteHandler == nullptr) emoteHandler = std::make_shared<ActorEmoteHandler>(this);
    emoteHandler->PlayEmote(emoteDescId);
}

void ActorView::EmoteFailedResponseModule(int32_t /*objId*/, int32_t noEmoteDuration) {
    // Takes down the bubble now shown. Without a handler no emote has been played, and there is
    // nothing to end.
    if (emoteHandler != nullptr) emoteHandler->StopActiveEmote();
    engine::Debug::LogWarning("You are spamming! Stop this please! for next " + std::to_string(noEmoteDuration) + "ms");
}

void ActorView::ServerPathRequest(int32_t /*objId*/, const protocol::Nested<protocol::Vector3fModule>& destination) {
    // Until the scene is synchronised a request is dropped without a reply.
    if (!Game::IsSceneSyncCompleted()) return;
    if (!destination) {
        engine::Debug::LogWarningFormat("{}: a path request without a destination; ignored", name());
        return;
    }
    // The server gets one answer per valid request: the path found, sent by ProcessPathTo, or this
    // failure.
    if (!ProcessPathTo(ToPosition(*destination)))
        ModuleSender::SendToServer(protocol::PathFailedRequestModule(ObjectId));
}

// Finds a path and sends its corners to the server; the actor itself is not moved here. The search
// covers all areas, unlike MoveActorToLocally, which keeps to those the actor may enter.
bool ActorView::ProcessPathTo(const engine::Vector3& destination) {
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(Position(), destination, engine::NavMesh::AllAreas, path);
    if (path.status() == engine::NavMeshPathStatus::PathInvalid || path.corners().empty()) return false;
    protocol::List<protocol::Vector3fModule> points;
    points.reserve(path.corners().size());
    for (const engine::Vector3& corner : path.corners()) points.emplace_back(corner.x, corner.y, corner.z);
    ModuleSender::SendToServer(protocol::PathResponseRequestModule(ObjectId, protocol::PathModule(std::move(points))));
    return true;
}

void ActorView::ObjectInteraction(int32_t /*objId*/, int32_t harvestableObjId, int32_t toolDescId) {
    const engine::Handle<ObjView> target = ObjViewRegistry::Instance().GetView(harvestableObjId);
    ObjView* view = target.Get();
    // A cast of a null view gives null, so an unknown id ends in the same error as an object that
    // is not interactive or not harvestable.
    auto* interactive = dynamic_cast<InteractiveObjectView*>(view);
    if (interactive == nullptr || dynamic_cast<IHarvestable*>(view) == nullptr) {
        engine::Debug::LogError("Character with id " + std::to_string(ObjectId) +
                                " is trying to interact with object " + std::to_string(harvestableObjId) +
                                ", but this object is NULL");
        return;
    }
    // Fishing spots bring their own rod.
    if (auto* farmer = dynamic_cast<FarmerView*>(this);
        farmer != nullptr && view->GetType().fullName() != "Tolvan.FishableObjView")
        farmer->SwitchToolVisuals(toolDescId);
    // Recorded before the movement component reacts, so its override can already read the object
    // from the view.
    LastInteractedObject = interactive;
    if (ActorMovementBehaviour* walker = movement.Get()) walker->InteractWithObject(interactive);
}

void ActorView::SwitchAnimController(const std::shared_ptr<engine::RuntimeAnimatorController>& controller) {
    engine::Animator* own = Animator();
    if (own == nullptr || controller == nullptr) return;
    // Installing the controller rebinds the animator.
    own->SetRuntimeAnimatorController(PrivateCopy(controller));
    // The rebind loses the pose being played, so a moving actor is triggered again; walking actors
    // get the run trigger too.
    if (IsMoving()) own->SetTrigger(AnimHashes::Run);
}

// Null when the description is absent or of another type. Inside the class this method's name
// hides the type, hence the ::tolvan:: prefix there.
const ActorDesc* ActorView::ActorDesc() const { return dynamic_cast<const ::tolvan::ActorDesc*>(ObjDesc.get()); }

float ActorView::GetWalkSpeed() const {
    const ::tolvan::ActorDesc* desc = ActorDesc();
    // Without a description the speed is 0, and the movement component then starts no walk from
    // it.
    return desc != nullptr ? desc->actorStats.walkSpeed : 0.0f;
}

float ActorView::GetRunSpeed() const {
    const ::tolvan::ActorDesc* desc = ActorDesc();
    return desc != nullptr ? desc->actorStats.runSpeed : 0.0f;
}

engine::GameObject* ActorView::ActorModel() const { return gameObject(); }

std::string_view ActorView::MovementBehaviourType() const { return "Tolvan.ActorMovementBehaviour"; }

void ActorView::SetState(ActorState newState) {
    const ActorState old = state;
    // Stored before anyone is told, so code called from here reads the new state. Setting the same
    // state again reports nothing.
    state = newState;
    if (old == newState) return;
    OnActorStateChange(old, newState);
    ActorActivityReport::StateChanged(*this, old, newState);
}

ActorMovementBehaviour* ActorView::Movement() const { return movement.Get(); }

engine::Animator* ActorView::Animator() const { return animator.Get(); }

bool ActorView::IsMe() const {
    const FarmerView* me = Game::Me().Get();
    // Compares ids, not views; while the player's own farmer does not exist the answer is false
    // for every actor.
    return me != nullptr && me->ObjectId == ObjectId;
}

void ActorView::OnSpawn(const protocol::ObjectSpawnModule& spawn) {
    InteractiveObjectView::OnSpawn(spawn);
    engine::GameObject* model = ActorModel();
    if (model == nullptr) model = gameObject();
    // A component already on the model is reused, so a repeated spawn does not add a second one.
    auto* added = dynamic_cast<ActorMovementBehaviour*>(model->GetComponent(MovementBehaviourType()));
    if (added == nullptr) added = dynamic_cast<ActorMovementBehaviour*>(model->AddComponent(MovementBehaviourType()));
    if (added == nullptr) {
        // The actor stays without movement: later walks are refused in FollowPath, while emotes
        // still work because PlayEmote makes its own handler.
        engine::Debug::LogErrorFormat("{}: no movement component of type {}", name(), MovementBehaviourType());
        return;
    }
    // Has to precede ActorAnimator below, which finds the model through the owner set here.
    added->Init(this);
    movement = added;
    emoteHandler = std::make_shared<ActorEmoteHandler>(this);
    if (engine::Animator* found = added->ActorAnimator()) {
        // The copy is installed before the animator is published, so clip overrides made through
        // this view stay with this actor.
        if (found->runtimeAnimatorController() != nullptr)
            found->SetRuntimeAnimatorController(PrivateCopy(found->runtimeAnimatorController()));
        animator = found;
    }
}

void ActorView::OnStateSync(const protocol::ObjectSpawnModule& spawn) {
    InteractiveObjectView::OnStateSync(spawn);
    if (!stateSyncMayUpdatePosition) return;
    // Other module types, and modules without a position, leave the actor where it is. If the new
    // position shifts the actor on the ground during a walk, the walk's next step notices it and
    // ends.
    if (const auto* placed = protocol::moduleCast<protocol::SpawnableObjectSpawnModule>(&spawn);
        placed != nullptr && placed->position) {
        SetPosition(ToPosition(*placed->position));
    }
}

void ActorView::OnActorStateChange(ActorState oldState, ActorState /*newState*/) {
    // Reacts to leaving the interaction, whatever comes next: InteractingWithObject to Walking
    // posts the event, Idle to Walking does not. There is no check for the player's own actor.
    if (oldState != ActorState::InteractingWithObject) return;
    if (::tolvan::LevelController* level = Game::LevelController().Get()) level->OnPlayerInteractionEnd.Post();
}

void ActorView::FollowPathActivity(int32_t, const protocol::Nested<protocol::PathModule>& path, int64_t startTime,
                                   int32_t) {
    // Posted before the checks, so listeners also hear of the player's own walks and of activities
    // without a path.
    OnFollowPathActivity.Post();
    if (IsMe()) return;
    if (!path) {
        engine::Debug::LogWarningFormat("{}: a follow-path activity without a path; ignored", name());
        return;
    }
    // This activity carries no speed, so the actor's walk speed is used; RunPathActivity brings
    // its own.
    FollowPath(*path, startTime, GetWalkSpeed());
}

void ActorView::RunPathActivity(int32_t, int64_t startTime, float speed, int32_t,
                                const protocol::Nested<protocol::PathModule>& path) {
    if (IsMe()) return;
    if (!path) {
        engine::Debug::LogWarningFormat("{}: a run-path activity without a path; ignored", name());
        return;
    }
    HandleRunPathActivity(FollowPathData{*path, startTime, speed});
}

void ActorView::HandleRunPathActivity(const FollowPathData& pathData) { FollowPath(pathData); }

void ActorView::FollowPath(const FollowPathData& pathData) {
    FollowPath(pathData.Path, pathData.StartTime, pathData.Speed);
}

void ActorView::FollowPath(const protocol::PathModule& pathModule, int64_t startTime, float speed) {
    // GetPath3D needs at least one point, as it reads the corner after the start.
    if (pathModule.points.empty()) {
        engine::Debug::LogWarningFormat("{}: a walk without points; ignored", name());
        return;
    }
    ActorMovementBehaviour* walker = movement.Get();
    if (walker == nullptr) {
        engine::Debug::LogErrorFormat("{}: a walk before the actor has its movement; ignored", name());
        return;
    }
    float factor = 1.0f;
    const std::vector<engine::Vector3> corners = GetPath3D(pathModule.points, factor);
    // Scaling the speed keeps the walk as long in time as on the server: 10 units at speed 2 take
    // 5 s, and if the path from here measures 12, the factor 1.2 gives speed 2.4 and again 5 s.
    // The movement component picks walking or running from this scaled speed.
    walker->FollowPath(corners, startTime, speed * factor);
}

// Replaces the part of the server's path that the actor has passed with a straight line from its
// position. It finds the nearest corner, steps one further if the actor is already beyond it, and
// puts the actor's position in front of the rest. The factor returned is the new length over the
// server's full length.
std::vector<engine::Vector3> ActorView::GetPath3D(const protocol::List<protocol::Vector3fModule>& points,
                                                  float& pathDistanceChangeFactor) const {
    const engine::Vector3 actor = Position();
    std::vector<engine::Vector3> server;
    server.reserve(points.size());
    std::size_t nearest = 0;
    float nearestDistance = 0.0f;
    float serverLength = 0.0f;
    for (const protocol::Vector3fModule& point : points) {
        const engine::Vector3 corner = ToPosition(point);
        const float distance = engine::Vector3(actor - corner).sqrMagnitude();
        // A later corner at the same distance wins.
        if (server.empty() || distance <= nearestDistance) {
            nearest = server.size();
            nearestDistance = distance;
        }
        if (!server.empty()) serverLength += engine::Vector3::Distance(server.back(), corner);
        server.push_back(corner);
    }
    if (nearest + 1 < server.size()) {
        // Squared distances. With corners at x = 0 and x = 10, an actor at 3 has 49 to the next
        // corner against 100.5 and skips the first; at -2 it has 144 and keeps it. The extra 0.5
        // also skips a corner the actor stands on, which would double the start point.
        const float segment = engine::Vector3(server[nearest] - server[nearest + 1]).sqrMagnitude();
        const float toNext = engine::Vector3(actor - server[nearest + 1]).sqrMagnitude();
        // Already past the nearest corner.
        if (toNext < segment + 0.5f) ++nearest;
    }
    std::vector<engine::Vector3> corners;
    // The remaining corners plus the actor. `nearest` stays a valid index, so there are at least
    // two entries and corners[1] exists.
    corners.reserve(server.size() - nearest + 1);
    corners.push_back(actor);
    corners.insert(corners.end(), server.begin() + static_cast<std::ptrdiff_t>(nearest), server.end());
    // Within about 0.32 units of the next corner the start takes over its height, so a very short
    // first segment is not steep.
    if (engine::Vector3(actor - corners[1]).sqrMagnitude() < 0.1f) corners[0].y = corners[1].y;
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += engine::Vector3::Distance(corners[i - 1], corners[i]);
    // The lower limits keep the divisor above zero and the factor positive when a path has almost
    // no length.
    pathDistanceChangeFactor = std::max(0.1f, length) / std::max(0.1f, serverLength);
    // Reported but not refused; the corners are returned as they are.
    if (engine::Vector3::Distance(corners[0], corners[1]) < 0.00001f) engine::Debug::LogError("Identical start points");
    return corners;
}

void ActorView::PlayPickupAnimation() {
    // Fires the trigger and leaves the ActorState alone, so a walk under way goes on.
    if (engine::Animator* found = Animator()) found->SetTrigger(AnimHashes::PickUp);
}

void ActorView::PlayDropAnim() {
    if (engine::Animator* found = Animator()) found->SetTrigger(AnimHashes::DropItem);
}

}  // namespace tolvan
