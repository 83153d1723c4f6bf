#include "avatars/ActorView.h"

#include <algorithm>
#include <cmath>

#include "avatars/records/ActorDesc.h"
#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "avatars/IActorBubbles.h"
#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "protocol/CancelActivityResponseModule.h"
#include "protocol/EmoteResponseModule.h"
#include "protocol/FollowPathActivityModule.h"
#include "protocol/RunPathActivityModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "social/records/EmoteDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/scene/LevelController.h"

namespace tolvan {

namespace {

engine::Vector3 ToPosition(const protocol::Vector3fModule& point) { return {point.x, point.y, point.z}; }

}  // namespace

void ActorView::RegisterHandlers(ObjViewHandlers::Registrar<ActorView>& registrar) {
    registrar.Handle<protocol::FollowPathActivityModule>("FollowPathActivity", &ActorView::FollowPathActivity,
                                                         {"objId", "path", "startTime", "duration"});
    registrar.Handle<protocol::RunPathActivityModule>("RunPathActivity", &ActorView::RunPathActivity,
                                                      {"objId", "startTime", "speed", "duration", "path"});
    registrar.Handle<protocol::CancelActivityResponseModule>("CancelActivity", &ActorView::CancelActivity, {"objId"});
    registrar.Handle<protocol::EmoteResponseModule>("EmoteResponseModule", &ActorView::EmoteResponseModule,
                                                    {"objId", "emoteDescId"});
}

void ActorView::EmoteResponseModule(int32_t /*objId*/, int32_t emoteDescId) {
    DesignDB* db = FrontEnd::Instance() != nullptr ? &FrontEnd::Instance()->DesignDB() : nullptr;
    const std::shared_ptr<EmoteDesc> emote = db != nullptr ? db->GetById<EmoteDesc>(emoteDescId) : nullptr;
    if (emote == nullptr) {
        engine::Debug::LogErrorFormat("ActorView: there is no emote {}", emoteDescId);
        return;
    }
    if (IActorBubbles* bubbles = IActorBubbles::Reach("ActorView")) bubbles->ShowEmote(*this, *emote);
}

const ActorDesc* ActorView::ActorDesc() const { return dynamic_cast<const ::tolvan::ActorDesc*>(ObjDesc.get()); }

float ActorView::GetWalkSpeed() const {
    const ::tolvan::ActorDesc* desc = ActorDesc();
    return desc != nullptr ? desc->actorStats.walkSpeed : 0.0f;
}

float ActorView::GetRunSpeed() const {
    const ::tolvan::ActorDesc* desc = ActorDesc();
    return desc != nullptr ? desc->actorStats.runSpeed : 0.0f;
}

engine::GameObject* ActorView::ActorModel() const { return gameObject(); }

ActorMovementBehaviour* ActorView::AddMovementBehaviour(engine::GameObject& model) {
    return model.GetOrAddComponent<ActorMovementBehaviour>();
}

void ActorView::SetState(ActorState newState) {
    const ActorState old = state;
    state = newState;
    if (old != newState) OnActorStateChange(old, newState);
}

ActorMovementBehaviour* ActorView::Movement() const { return movement.Get(); }

engine::Animator* ActorView::Animator() const { return animator.Get(); }

bool ActorView::IsMe() const {
    const FarmerView* me = Game::Me().Get();
    return me != nullptr && me->ObjectId == ObjectId;
}

void ActorView::OnSpawn(const protocol::ObjectSpawnModule& spawn) {
    InteractiveObjectView::OnSpawn(spawn);
    engine::GameObject* model = ActorModel();
    if (model == nullptr) model = gameObject();
    ActorMovementBehaviour* added = AddMovementBehaviour(*model);
    added->Init(this);
    movement = added;
    // A private copy of the controller, so that clip overrides made for this actor never
    // reach the shared one of the others.
    if (engine::Animator* found = added->ActorAnimator()) {
        if (const auto shared =
                std::dynamic_pointer_cast<engine::AnimatorController>(found->runtimeAnimatorController()))
            found->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorController>(*shared));
        animator = found;
    }
}

void ActorView::OnStateSync(const protocol::ObjectSpawnModule& spawn) {
    InteractiveObjectView::OnStateSync(spawn);
    if (!stateSyncMayUpdatePosition) return;
    if (const auto* placed = protocol::moduleCast<protocol::SpawnableObjectSpawnModule>(&spawn);
        placed != nullptr && placed->position) {
        SetPosition(ToPosition(*placed->position));
    }
}

void ActorView::OnActorStateChange(ActorState oldState, ActorState /*newState*/) {
    if (oldState != ActorState::InteractingWithObject) return;
    if (::tolvan::LevelController* level = Game::LevelController().Get()) level->OnPlayerInteractionEnd.Post();
}

void ActorView::FollowPathActivity(int32_t, const protocol::Nested<protocol::PathModule>& path, int64_t startTime,
                                   int32_t) {
    OnFollowPathActivity.Post();
    if (IsMe()) return;
    if (!path) {
        engine::Debug::LogWarningFormat("{}: a follow-path activity without a path; ignored", name());
        return;
    }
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
    walker->FollowPath(corners, startTime, speed * factor);
}

std::vector<engine::Vector3> ActorView::GetPath3D(const std::vector<protocol::Vector3fModule>& points,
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
        const float segment = engine::Vector3(server[nearest] - server[nearest + 1]).sqrMagnitude();
        const float toNext = engine::Vector3(actor - server[nearest + 1]).sqrMagnitude();
        // Already past the nearest corner.
        if (toNext < segment + 0.5f) ++nearest;
    }
    std::vector<engine::Vector3> corners;
    corners.reserve(server.size() - nearest + 1);
    corners.push_back(actor);
    corners.insert(corners.end(), server.begin() + static_cast<std::ptrdiff_t>(nearest), server.end());
    if (engine::Vector3(actor - corners[1]).sqrMagnitude() < 0.1f) corners[0].y = corners[1].y;
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += engine::Vector3::Distance(corners[i - 1], corners[i]);
    pathDistanceChangeFactor = std::max(0.1f, length) / std::max(0.1f, serverLength);
    if (engine::Vector3::Distance(corners[0], corners[1]) < 0.00001f) engine::Debug::LogError("Identical start points");
    return corners;
}

void ActorView::PlayPickupAnimation() {
    if (engine::Animator* found = Animator()) found->SetTrigger("TriggerPickUp");
}

void ActorView::PlayDropAnim() {
    if (engine::Animator* found = Animator()) found->SetTrigger("TriggerDropItem");
}

}  // namespace tolvan
