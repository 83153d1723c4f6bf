/*
 * Places the companion near the farmer, turns move requests into paths for its AI behaviour, and
 * runs the reward from cooldown to claim. Equip and teleport wait on isPlaced, so they act after
 * the first placement. For the reward, Update marks it ready once its time has passed, Interact
 * claims it, and the server's answer starts the next wait. Deferred callbacks hold a handle to the
 * view and check it before use, since the view may be destroyed before they run.
 */
#include "npc/companions/FarmCompanionView.h"

#include <memory>
#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/IDelayedActions.h"
#include "npc/companions/CompanionBubbles.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/events/EveryoneEscapeFromAreaEventData.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "net/time/ServerTime.h"
#include "npc/CompanionStorage.h"
#include "npc/EquippedCompanionChangedNotification.h"
#include "npc/companions/LocalDogAiBehaviour.h"
#include "npc/records/CompanionDesc.h"
#include "production/Storage.h"
#include "protocol/CompanionClaimRewardRequestModule.h"
#include "protocol/CompanionRewardCooldownResponseModule.h"
#include "protocol/FarmCompanionSpawnModule.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/navigation/ClientPathfinding.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/navigation/PlacementHelper.h"
#include "world/records/FeatureUnlockDesc.h"
#include "world/scene/LevelController.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// One bit set, so the ray in FindClosestNonCompanionRepellentPointTo tests layer 15 alone.
constexpr int CompanionRepellentLayerMask = 1 << 15;
constexpr int StorageBuildingDescId = 230061;

std::string Text(const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

bool IsOwnScene() {
    const SceneView* scene = Game::GameLevel().Get();
    return scene != nullptr && scene->IsMyScene();
}

// A front end, database or unlock record that isn't there yet counts as locked, so Update simply
// asks again on a later call.
bool PetGiftsUnlocked() {
    DesignDB* db = FrontEnd::Instance() != nullptr ? &FrontEnd::Instance()->DesignDB() : nullptr;
    const std::shared_ptr<FeatureUnlockDesc> unlocks = db != nullptr ? db->FeatureUnlockDesc() : nullptr;
    return unlocks != nullptr && unlocks->IsFeatureUnlocked(Feature::PET_GIFTS, Game::PlayerExp().Level());
}

// If the delay service is absent or not running, the action runs at once instead of being lost;
// callers must therefore cope with it running before this function returns.
void AfterSeconds(std::function<void()> action, float seconds) {
    IDelayedActions* delayed = IDelayedActions::Reach("FarmCompanionView");
    if (delayed != nullptr && delayed->IsRunning()) {
        delayed->AfterSeconds(std::move(action), seconds, true);
    } else {
        action();
    }
}

}  // namespace

void FarmCompanionView::RegisterHandlers(ObjViewHandlers::Registrar<FarmCompanionView>& registrar) {
    registrar.Handle<protocol::CompanionRewardCooldownResponseModule>(
        "RewardCooldownUpdate", &FarmCompanionView::RewardCooldownUpdate, {"objId", "rewardCooldown"});
}

// The client owns this companion's position, so a state sync must not overwrite it.
FarmCompanionView::FarmCompanionView() { stateSyncMayUpdatePosition = false; }

void FarmCompanionView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    CompanionView::OnSpawn(state);
    // Despite its name, rewardCooldown is a point in server time, not a duration: Update compares
    // it with the current server time.
    if (const auto* spawn = dynamic_cast<const protocol::FarmCompanionSpawnModule*>(&state))
        nextRewardTimestamp = spawn->rewardCooldown;
    const engine::Handle<FarmCompanionView> self(this);
    // Placement needs both the synced scene and the player's farmer, hence the nested waits. The
    // companion lands 3 to 8 units from the farmer.
    Game::IsSceneSyncCompleted().AddHandler([self] {
        Game::IsMeSet().AddHandler([self] {
            if (FarmCompanionView* view = self.Get()) view->PlaceAnimal(3.0f, 8.0f);
        });
    });
    // One behaviour kind so far: every companion walks as a dog does.
    auto* ai = gameObject()->AddComponent<LocalDogAiBehaviour>();
    // Set before the equip handling below, because MoveToDestination hands its path to this
    // behaviour and drops the path when there is none.
    aiBehaviour = ai;
    ai->InitActor(this);
    Game::EventBus().Listen<TolvanEvent::EveryoneEscapeFromArea>(this, &FarmCompanionView::HandleEscapeFromArea);
    Game::EventBus().Listen<TolvanEvent::OnNewCompanionEquipped>(this, &FarmCompanionView::HandleNewCompanionEquipped);
    subscribed = true;
    // The storage's equipped id may have arrived before this view.
    if (Game::CompanionStorage().EquippedCompanionDescId() == DescId())
        HandleNewCompanionEquipped(EquippedCompanionChangedNotification{-1, DescId()});
}

void FarmCompanionView::OnDestroy() {
    // The flag makes a view that never spawned, or a repeated call, skip the unlistening.
    if (subscribed) {
        Game::EventBus().Unlisten<TolvanEvent::EveryoneEscapeFromArea>(this, &FarmCompanionView::HandleEscapeFromArea);
        Game::EventBus().Unlisten<TolvanEvent::OnNewCompanionEquipped>(this,
                                                                       &FarmCompanionView::HandleNewCompanionEquipped);
        subscribed = false;
    }
    CompanionView::OnDestroy();
}

// Tries the override position, then a random nav mesh point near the farmer, then the spot in
// front of the farmer. Each of these outcomes sets isPlaced, which releases the moves queued by
// OnEquip and Teleport. Without a farmer it returns with the flag unset, so those moves keep
// waiting.
void FarmCompanionView::PlaceAnimal(float minDistanceFromFarmer, float maxDistanceFromFarmer) {
    if (OverrideSpawnPosition) {
        SetPosition(*OverrideSpawnPosition);
        isPlaced.Set();
        return;
    }
    const FarmerView* me = Game::Me().Get();
    const std::shared_ptr<NavMeshHelper>& helper = Game::NavMeshHelper();
    if (me == nullptr) return;
    const engine::Vector3 farmerPosition = me->Position();
    const engine::Vector3 inFront = farmerPosition + me->transform()->forward();
    const engine::Handle<FarmCompanionView> self(this);
    // inFront is captured by value, so the fallback uses where the farmer stood and faced when the
    // search began.
    auto place = [self, inFront](bool found, const engine::Vector3& point) {
        FarmCompanionView* view = self.Get();
        if (view == nullptr) return;
        if (found) {
            view->SetPosition(point);
        } else {
            view->SetPosition(inFront);
            // clang-format off
            engine::Debug::LogWarning("FarmCompanionView.Spawn(): We failed finding a nice start pos for the companion. Placing companion in front of player.");
            // clang-format on
        }
        view->isPlaced.Set();
    };
    // Without the helper no search can report back, so the fallback is called directly; otherwise
    // isPlaced would stay unset.
    if (!helper) {
        place(false, {});
        return;
    }
    helper->FindRandomPointOnNavMesh(place, farmerPosition, minDistanceFromFarmer, maxDistanceFromFarmer,
                                     AccessableNavMeshAreas(), farmerPosition);
}

// Each spawned companion view receives this event, in no order to rely on. When the equipped id
// changes from 7 to 9, view 9 may link itself to the farmer before view 7 runs. View 7 therefore
// clears the link only if it still points to itself; clearing it blindly would drop the new
// companion.
void FarmCompanionView::HandleNewCompanionEquipped(const EquippedCompanionChangedNotification& notification) {
    const engine::Handle<FarmCompanionView> self(this);
    const int32_t newId = notification.NewCompanionDescId;
    Game::IsMeSet().AddHandler([self, newId] {
        FarmCompanionView* view = self.Get();
        FarmerView* me = Game::Me().Get();
        if (view == nullptr || me == nullptr) return;
        if (newId == -1) {
            me->CompanionView = nullptr;
        } else if (newId == view->DescId()) {
            me->CompanionView = view;
            view->OnEquip();
        } else if (me->CompanionView.Get() == view) {
            me->CompanionView = nullptr;
            view->OnUnequip();
        }
    });
}

// Waits for placement, because a later placement would overwrite the position this walk starts
// from. The farmer's position is read when the callback runs, so the target is 0.7 units in front
// of where the farmer is then.
void FarmCompanionView::OnEquip() {
    const engine::Handle<FarmCompanionView> self(this);
    isPlaced.AddHandler([self] {
        FarmCompanionView* view = self.Get();
        const FarmerView* me = Game::Me().Get();
        if (view != nullptr && me != nullptr)
            view->MoveToDestination(me->Position() + me->transform()->forward() * EquipDistance);
    });
}

// Also waits for placement; a teleport done earlier would be undone when PlaceAnimal sets its own
// position.
void FarmCompanionView::Teleport(const engine::Vector3& destination) {
    engine::Debug::Log("Teleport Companion to: " + Text(destination));
    const engine::Handle<FarmCompanionView> self(this);
    isPlaced.AddHandler([self, destination] {
        FarmCompanionView* view = self.Get();
        if (view == nullptr) return;
        if (LocalCompanionAiBehaviour* ai = view->aiBehaviour.Get()) ai->ResetToDefaultState();
        view->SetPosition(destination);
    });
}

// The destination is copied at the time of the call. Calls less than half a second apart are not
// merged: each one runs its own follow after its own delay.
void FarmCompanionView::FollowPlayerMovement(const engine::Vector3& playerDestination) {
    const engine::Handle<FarmCompanionView> self(this);
    AfterSeconds(
        [self, playerDestination] {
            if (FarmCompanionView* view = self.Get()) view->FollowNow(playerDestination);
        },
        FollowDelaySeconds);
}

// Tries up to 100 spots on a 0.7-unit grid, in the order Spiral gives them, and returns the first
// that has no repellent collider and has nav mesh close by. An offset of (1, -2) tests the point
// shifted by 0.7 in x and -1.4 in z. If no spot passes, the given point comes back unchanged, so
// the result is not guaranteed to be free of repellents or on the mesh.
engine::Vector3 FarmCompanionView::FindClosestNonCompanionRepellentPointTo(const engine::Vector3& point) {
    for (int i = 0; i < 100; ++i) {
        const engine::Vector2Int offset = PlacementHelper::Spiral(i);
        const engine::Vector3 candidate =
            point + engine::Vector3(static_cast<float>(offset.x) * 0.7f, 0.0f, static_cast<float>(offset.y) * 0.7f);
        // The ray starts 20 units above the spot and has no length limit, so it also finds
        // repellent colliders lying below the candidate's height.
        if (engine::Physics::Raycast(candidate + engine::Vector3::up * 20.0f, engine::Vector3::down,
                                     engine::Mathf::Infinity, CompanionRepellentLayerMask))
            continue;
        engine::NavMeshHit hit;
        // The mesh may be up to 0.25 units away; the snapped position is returned, not the grid
        // spot itself.
        if (engine::NavMesh::SamplePosition(candidate, hit, 0.25f, AccessableNavMeshAreas())) return hit.position;
    }
    return point;
}

// Returns false in one case only: the companion stands on the nav mesh, no complete path exists
// and forceOnFail is off. True does not prove that it moves, since a blocked companion also
// returns true and stays where it is. A companion found off the mesh is allowed a straight line
// even without forceOnFail, so it can't get stuck there.
bool FarmCompanionView::MoveToDestination(const engine::Vector3& destination, bool forceOnFail) {
    if (isMovementBlocked) return true;
    LocalCompanionAiBehaviour* ai = aiBehaviour.Get();
    // The fallback of 1 keeps the path's speed positive when the record has none; the AI behaviour
    // later sets the run or walk speed if that is above zero.
    const float walkSpeed = GetWalkSpeed() > 0.0f ? GetWalkSpeed() : 1.0f;
    auto handPath = [&](const engine::NavMeshPath& path) {
        if (ai != nullptr) ai->SetPendingPath(ClientPathfinding::Create(path, walkSpeed, 0.0f));
        return true;
    };
    engine::NavMeshPath path;
    // Only a complete path is accepted; a partial one would end short of the destination.
    if (engine::NavMesh::CalculatePath(Position(), destination, AccessableNavMeshAreas(), path) &&
        path.status() == engine::NavMeshPathStatus::PathComplete)
        return handPath(path);
    engine::NavMeshHit here;
    // A hit at radius zero means the companion itself is on the mesh, so it is the destination
    // that can't be reached. A miss means the companion is off the mesh and has to be brought back
    // first.
    if (engine::NavMesh::SamplePosition(Position(), here, 0.0f, AccessableNavMeshAreas())) {
        if (!forceOnFail) return false;
        engine::Debug::Log("Companion forceOnFail=true: free to move where it wants");
    } else {
        engine::NavMeshHit near;
        if (engine::NavMesh::SamplePosition(Position(), near, 2.0f, AccessableNavMeshAreas())) {
            // The companion jumps to the nearest mesh point within 2 units before the second
            // search, which must start on the mesh to succeed. If that search fails too, the
            // straight line below starts from this new position.
            SetPosition(near.position);
            if (engine::NavMesh::CalculatePath(Position(), destination, AccessableNavMeshAreas(), path) &&
                path.status() == engine::NavMeshPathStatus::PathComplete)
                return handPath(path);
            engine::Debug::Log("Companion was put back on NavMesh but we still didn't find a path from " +
                               Text(Position()) + " to " + Text(destination));
        } else {
            engine::Debug::LogError("Fallback failed: Couldn't put companion back on NavMesh.");
        }
        engine::Debug::Log("Companion was trapped and allowed to move where it wants");
        engine::Debug::Log("Companion isTrapped and free to move where it wants");
        if (forceOnFail) engine::Debug::Log("Companion forceOnFail=true: free to move where it wants");
    }
    // A two-point path straight to the destination that ignores the nav mesh, used when the search
    // failed and the companion may move freely.
    if (ai != nullptr) ai->SetPendingPath(ClientPathfinding::Create({Position(), destination}, walkSpeed, 0.0f));
    return true;
}

// A companion exactly at the radius counts as outside: with radius 5, a distance of 5 is ignored
// and 4.9 reacts. The move is forced, so it still sets off when no complete path to the farmer
// exists.
void FarmCompanionView::HandleEscapeFromArea(const EveryoneEscapeFromAreaEventData& data) {
    const engine::Vector3 centre(data.Point.x, data.Point.y, data.Point.z);
    if (engine::Vector3::Distance(Position(), centre) >= data.Radius) return;
    const engine::Handle<FarmCompanionView> self(this);
    IDelayedActions::AfterFramesOrNow(
        "FarmCompanionView",
        [self, centre, radius = data.Radius] {
            if (FarmCompanionView* view = self.Get()) view->EscapeIfStillNear(centre, radius);
        },
        1, true);
}

void FarmCompanionView::EscapeIfStillNear(engine::Vector3 /*point*/, float /*radius*/) {
    // The farmer escapes from the same area first; the companion then follows it out.
    if (const FarmerView* me = Game::Me().Get()) MoveToDestination(me->Position(), true);
}

// The point lies 0.35 units from the companion towards the farmer. With the farmer 2 units away
// the factor is 0.35 / 2 = 0.175, and 2 * 0.175 gives 0.35 again.
engine::Vector3 FarmCompanionView::InteractionPosition(const FarmerView* interactingFarmer) const {
    if (interactingFarmer == nullptr) return Position();
    engine::Vector3 towards = interactingFarmer->Position() - Position();
    const float length = towards.magnitude();
    // At nearly the same spot there is no usable direction, and the division below would blow up.
    if (length < 1e-4f) return Position();
    return Position() + towards * (0.35f / length);
}

float FarmCompanionView::DestinationObjectRadius() const {
    const SpawnableObjectDesc* desc = Desc();
    return desc != nullptr ? desc->radius : 0.0f;
}

void FarmCompanionView::OnTap() {
    CompanionView::OnTap();
    // Reaction and gift share one bubble handle, so a reaction is shown only while no gift is
    // waiting to be collected.
    if (!isRewardReady) {
        if (const ::tolvan::CompanionDesc* desc = CompanionDesc()) ShowReaction(desc->reactionText);
    }
    // It waits for the farmer that comes to it.
    isMovementBlocked = true;
    if (LevelController* level = Game::LevelController().Get()) {
        const engine::Handle<FarmCompanionView> self(this);
        // Until the next player action starts, MoveToDestination reports success without handing
        // over a path. Each tap subscribes under a new key; several handlers firing together
        // merely clear the flag again.
        level->OnNewPlayerActionStarted.SubscribeOnce(Delegate<>::WithKey(Delegate<>::NewKey(), [self] {
            if (FarmCompanionView* view = self.Get()) view->isMovementBlocked = false;
        }));
    }
}

void FarmCompanionView::Interact(ActorView* interactor) {
    CompanionView::Interact(interactor);
    if (!isRewardReady) return;
    ClaimReward();
}

// Assumes the worst case, in which each entry drops its maximum: entries of at most 3 and 2 need
// room for 5, even if fewer would really drop. Without a record there is nothing to add up and the
// claim goes ahead.
bool FarmCompanionView::HasRoomForReward() const {
    const ::tolvan::CompanionDesc* desc = CompanionDesc();
    if (desc == nullptr) return true;
    int64_t most = 0;
    for (const DropTableEntry& entry : desc->dropEntries) most += entry.maxAmount;
    return most <= Game::Items().GetMaxPickupAmount(0);
}

void FarmCompanionView::ClaimReward() {
    if (claimPending) {
        engine::Debug::Log("Companion reward of " + std::to_string(DescId()) + " is claimed already; waiting for the server");
        return;
    }
    // Checked before the bubble is removed, so a refused claim leaves the gift on show for another
    // try.
    if (!HasRoomForReward()) {
        DesignDB* db = FrontEnd::Instance() != nullptr ? &FrontEnd::Instance()->DesignDB() : nullptr;
        Game::EventBus().Post<TolvanEvent::OnStorageFull>(db != nullptr ? db->GetById(StorageBuildingDescId) : nullptr);
        return;
    }
    CompanionBubbles::Despawn(rewardBubble);
    // A failed send returns before claimPending is set; otherwise further taps would wait for an
    // answer that can't come.
    if (!ModuleSender::SendToServer(protocol::CompanionClaimRewardRequestModule(DescId()))) return;
    // isRewardReady stays true until the answer arrives, so this flag alone stops a second tap
    // from sending another claim.
    claimPending = true;
    Game::EventBus().Post<TolvanEvent::DailyCompanionRewardCollected>();
}

void FarmCompanionView::RewardCooldownUpdate(int32_t /*objId*/, int64_t rewardCooldown) {
    // Whatever the scene, the answer ends the wait for it.
    claimPending = false;
    if (!IsOwnScene()) return;
    // Both fields change together: with the ready flag down, Update starts testing the new time.
    nextRewardTimestamp = rewardCooldown;
    isRewardReady = false;
}

// The ready flag ends the check early, so the gift bubble is made once per reward and not on each
// update.
void FarmCompanionView::Update() {
    CompanionView::Update();
    if (isRewardReady || !IsOwnScene() || !PetGiftsUnlocked()) return;
    // The reward is ready at the exact moment too: for timestamp 1000, server time 999 leaves 1
    // and waits, while 1000 leaves 0 and passes.
    if (nextRewardTimestamp - ServerTime::GetCurrentServerTime() <= 0) {
        isRewardReady = true;
        engine::Debug::Log("Companion reward of " + std::to_string(DescId()) + " is ready");
        CompanionBubbles::ShowGift(*this, rewardBubble);
    }
}

void FarmCompanionView::ShowReaction(const std::string& text) { CompanionBubbles::ShowReaction(*this, rewardBubble, text); }

}  // namespace tolvan
