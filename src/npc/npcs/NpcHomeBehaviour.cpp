/*
 * Chooses a home among the placed buildings assigned to an NPC and brings the NPC there, on foot
 * or by warping. TryRelocateToHomeView finds the building, then RelocateToHomeView works out a
 * standing point, records the building as the active home and picks the way to travel. Both ways
 * end in an attempt to start the production behaviour, except when a walking NPC is already close
 * enough to stay put. Walks and warps may finish later than the call that began them, so their
 * callbacks hold handles and fetch the NPC and this object again.
 */
#include "npc/npcs/NpcHomeBehaviour.h"

#include <limits>
#include <string>

#include "buildings/BuildingView.h"
#include "buildings/IMovableObject.h"
#include "core/Game.h"
#include "core/IDelayedActions.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/creature/CreatureMoveToInfo.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/UiPresenter.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcHomeBehaviourAnimEventHandler.h"
#include "npc/npcs/NpcScene.h"
#include "npc/npcs/NpcView.h"
#include "npc/npcs/ProductionAnimationSetup.h"
#include "production/buildings/ProductionBuildingView.h"
#include "world/frontend/FrontEnd.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// Falls back to the scene object's name, so log messages can still identify an NPC without a
// record.
std::string DescName(const NpcView& npc) {
    const NpcDesc* desc = npc.NpcDesc();
    return desc != nullptr ? desc->name : npc.name();
}

// The candidates that produce, when any does; all of them otherwise.
std::vector<SpawnableObjectView*> PreferProducing(const std::vector<SpawnableObjectView*>& candidates) {
    std::vector<SpawnableObjectView*> producing;
    for (SpawnableObjectView* candidate : candidates) {
        if (NpcHomeBehaviour::IsViewProducing(candidate)) producing.push_back(candidate);
    }
    // Production is a preference, not a condition: the result is empty only when the input is.
    return producing.empty() ? candidates : producing;
}

SpawnableObjectView* Nearest(const std::vector<SpawnableObjectView*>& candidates, const engine::Vector3& from) {
    SpawnableObjectView* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (SpawnableObjectView* candidate : candidates) {
        // Squared distances give the same order as real ones without a square root. The strict
        // comparison below keeps the earlier candidate on a tie, and an empty list gives null.
        const float distance = engine::Vector3(candidate->Position() - from).sqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace

NpcHomeBehaviour::NpcHomeBehaviour(NpcView& npcView) : npcView(npcView) {
    engine::Animator* machine = npcView.NpcAnimator.Get();
    // The event handler goes on the animator's own object when there is one, else on the NPC's.
    engine::GameObject* holder = machine != nullptr ? machine->gameObject() : npcView.gameObject();
    holder->AddComponent<NpcHomeBehaviourAnimEventHandler>()->Init(this);
}

SpawnableObjectView* NpcHomeBehaviour::ActiveHomeView() {
    // When the handle has lapsed, the view is looked up again by its object id; -1 means that no
    // home was chosen yet. The result is null if the id is not found or belongs to another kind of
    // view.
    if (!activeHomeView && activeHomeViewObjectId != -1) {
        const engine::Handle<ObjView> found = ObjViewRegistry::Instance().GetView(activeHomeViewObjectId);
        activeHomeView = engine::Handle<SpawnableObjectView>(dynamic_cast<SpawnableObjectView*>(found.Get()));
    }
    return activeHomeView.Get();
}

bool NpcHomeBehaviour::IsViewProducing(const SpawnableObjectView* view) {
    // The cast also turns a null view into null, so callers may pass a home that no longer exists
    // and get false.
    const auto* production = dynamic_cast<const ProductionBuildingView*>(view);
    return production != nullptr && production->IsAnythingInProduction();
}

bool NpcHomeBehaviour::IsActiveHomeViewProducing() { return IsViewProducing(ActiveHomeView()); }

bool NpcHomeBehaviour::TryFindHomeView(NpcHomePositionTarget homeTarget, SpawnableObjectView*& homeView) {
    homeView = nullptr;
    const NpcDesc* desc = npcView.NpcDesc();
    if (desc == nullptr) return false;
    std::vector<SpawnableObjectView*> candidates;
    // Every placed copy of an assigned building becomes a candidate. A building id listed twice
    // adds its views twice, which doubles their weight in the random choice.
    for (const int32_t buildingDescId : desc->assignedBuildingDescIds) {
        for (const engine::Handle<SpawnableObjectView>& view :
             ObjViewRegistry::Instance().GetViewsWithDescId<SpawnableObjectView>(buildingDescId)) {
            if (view) candidates.push_back(view.Get());
        }
    }
    // Having no record or no placed building are the only ways to fail; each branch below returns
    // true.
    if (candidates.empty()) return false;
    const engine::Vector3 from = npcView.Position();
    switch (homeTarget) {
        case NpcHomePositionTarget::RandomBestHome: {
            const std::vector<SpawnableObjectView*> best = PreferProducing(candidates);
            // The upper bound must be exclusive for the index to stay in range: three candidates
            // give 0, 1 or 2.
            homeView = best[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(best.size())))];
            return true;
        }
        case NpcHomePositionTarget::ActiveHome:
            for (SpawnableObjectView* candidate : candidates) {
                if (candidate->ObjectId == activeHomeViewObjectId) {
                    homeView = candidate;
                    return true;
                }
            }
            // The active home is no longer among the candidates, so the nearest one stands in,
            // whether it produces or not.
            engine::Debug::LogError("NpcView.TryGetHomePosition(): Couldn't find activeHomeView! (objId:" +
                                    std::to_string(activeHomeViewObjectId) + ")");
            homeView = Nearest(candidates, from);
            return true;
        case NpcHomePositionTarget::ClosestBestHome:
            homeView = Nearest(PreferProducing(candidates), from);
            return true;
    }
    // Reached only by a value that none of the cases names, such as a number cast to the enum.
    engine::Debug::LogError("NpcHomePositionTarget type " + std::to_string(static_cast<int>(homeTarget)) +
                            " not handled.");
    homeView = Nearest(candidates, from);
    return true;
}

void NpcHomeBehaviour::GetHomePosition(SpawnableObjectView& homeView, engine::Vector3& homePosition,
                                       float& buildingRadius) const {
    const SpawnableObjectDesc* desc = homeView.Desc();
    buildingRadius = desc != nullptr ? desc->radius : 0.0f;
    if (auto* setup = dynamic_cast<ProductionAnimationSetup*>(homeView.GetProductionAnimationSetup())) {
        // The animation point closest to the NPC wins over the generic spot below, so the NPC
        // arrives where the production animation starts.
        if (const std::optional<ProductionAnimationPoint> point =
                setup->GetClosestProductionAnimationPoint(npcView.Position())) {
            homePosition = point->AnimationStartPoint->position();
            return;
        }
    }
    // Without an animation point the NPC stands at the building's radius, diagonally towards
    // negative x and z. A radius of 2 gives an offset of about (-1.41, 0, -1.41), and a missing
    // record gives the building's own position.
    homePosition = homeView.Position() + engine::Vector3(-1.0f, 0.0f, -1.0f).normalized() * buildingRadius;
}

bool NpcHomeBehaviour::TryRelocateToHomeView(NpcHomePositionTarget homeTarget) {
    if (!NpcScene::IsAnyFarm()) {
        engine::Debug::LogWarning("NpcView.TryRelocateToHomeView() was called while not on farm. Quitting...");
        return false;
    }
    // This only warns; an NPC that is not owned is still relocated.
    if (!npcView.Owned) {
        engine::Debug::LogWarning("NpcView.TryRelocateToHomeView(): NPC " + DescName(npcView) +
                                  " is not owned. You probably don't want to call this method for this NPC.");
    }
    SpawnableObjectView* home = nullptr;
    if (TryFindHomeView(homeTarget, home)) {
        RelocateToHomeView(*home);
    } else {
        engine::Debug::Log("NpcView.TryRelocateToHomeView(): No home position found for NPC " + DescName(npcView));
    }
    return false;
}

void NpcHomeBehaviour::SetActiveHomeView(SpawnableObjectView& homeView) {
    activeHomeView = engine::Handle<SpawnableObjectView>(&homeView);
    // The id is kept beside the handle so that ActiveHomeView can find the building again after
    // its view was replaced.
    activeHomeViewObjectId = homeView.ObjectId;
    if (CreatureBehaviour* ai = npcView.CreatureBehaviour()) ai->SetRoamingHome(homeView.Position(), false);
}

void NpcHomeBehaviour::RelocateToHomeView(SpawnableObjectView& homeView) {
    engine::Vector3 homePosition;
    float buildingRadius = 0.0f;
    GetHomePosition(homeView, homePosition, buildingRadius);
    SetActiveHomeView(homeView);
    // Measured to the building's centre, not to the standing point computed above.
    const float distance = engine::Vector3::Distance(homeView.Position(), npcView.Position());
    // Walking needs both a short way and a finished loading screen; during loading even a near NPC
    // is warped.
    if (distance <= MaxWalkDistance && Game::IsLoadingScreenDestroyed().IsTrue()) {
        const engine::Handle<SpawnableObjectView> home(&homeView);
        const engine::Handle<NpcView> npc(&npcView);
        // The walk starts a frame later, when the NPC or the building may be gone, so both are
        // passed as handles.
        IDelayedActions::AfterFramesOrNow(
            "NpcHomeBehaviour",
            [npc, home, homePosition] {
                if (NpcView* view = npc.Get()) view->NpcHomeBehaviour().WalkHome(home, homePosition);
            },
            1, true);
    } else {
        WarpHome(homePosition, buildingRadius);
    }
}

void NpcHomeBehaviour::WalkHome(engine::Handle<SpawnableObjectView> home, engine::Vector3 homePosition) {
    // At a producing building the walk is skipped and the production behaviour is tried directly.
    // A home that vanished during the delay counts as not producing, and the NPC still heads for
    // the computed point.
    if (IsViewProducing(home.Get())) {
        TryStartProductionBehaviour();
        return;
    }
    engine::NavMeshHit hit;
    // Moves the target onto the navigation mesh if there is an allowed spot within 8 units;
    // otherwise the raw point is used.
    if (engine::NavMesh::SamplePosition(homePosition, hit, 8.0f, npcView.AccessibleNavMeshAreas()))
        homePosition = hit.position;
    // An NPC this close stays where it is, and since no move is made, the arrival callback never
    // runs.
    if (engine::Vector3::Distance(npcView.Position(), homePosition) <= StayDistance) return;
    engine::UiPresenter::Notice(npcView.DisplayName() + " walks home");
    const engine::Handle<NpcView> npc(&npcView);
    npcView.AiMoveToLocation(CreatureMoveToInfo(
                                 homePosition, false,
                                 [npc] {
                                     // The building may have begun producing during the walk, so
                                     // the production behaviour is tried again on arrival.
                                     if (NpcView* view = npc.Get()) view->NpcHomeBehaviour().TryStartProductionBehaviour();
                                 },
                                 CreatureMoveMode::Run, CreatureState::IDLE),
                             homePosition);
}

void NpcHomeBehaviour::WarpHome(engine::Vector3 homePosition, float buildingRadius) {
    engine::NavMeshAgent* agent = npcView.gameObject()->GetComponent<engine::NavMeshAgent>();
    if (agent == nullptr) engine::Debug::LogWarning("NpcHomeBehaviour: NPC " + DescName(npcView) + " has no NavMeshAgent");
    // Without an agent there is no area restriction, so the landing point may lie on any part of
    // the mesh.
    const int areas = agent != nullptr ? agent->areaMask : engine::NavMesh::AllAreas;
    const engine::Handle<NpcView> npc(&npcView);
    // Handed to the search as its callback and also called directly when there is no helper, so
    // both cases share the same order of steps.
    auto place = [npc, homePosition](bool found, const engine::Vector3& point) {
        NpcView* view = npc.Get();
        if (view == nullptr) return;
        NpcHomeBehaviour& home = view->NpcHomeBehaviour();
        engine::NavMeshAgent* navAgent = view->gameObject()->GetComponent<engine::NavMeshAgent>();
        // The agent is off while the position is written, so that it cannot act against the jump,
        // and is switched on again only at the new place.
        if (navAgent != nullptr) navAgent->SetEnabled(false);
        // Played before the move to mark the departure; the second call marks the arrival.
        home.SpawnTeleportEffect(view->Position());
        // A failed search still moves the NPC, to the computed point without any correction to the
        // mesh.
        const engine::Vector3 target = found ? point : homePosition;
        view->SetPosition(target);
        const float yaw = engine::Random::Range(0.0f, 360.0f);
        view->transform()->SetRotation(engine::Quaternion::Euler(engine::Vector3(0.0f, yaw, 0.0f)));
        home.SpawnTeleportEffect(target);
        engine::Debug::LogFormat("Warped NPC to position: ({}, {}, {}) Success: {}", target.x, target.y, target.z,
                                 found ? "True" : "False");
        if (navAgent != nullptr) navAgent->SetEnabled(true);
        // Replaces the roaming centre set by SetActiveHomeView, the building's position, with the
        // landing point, so it has to follow SetPosition.
        if (CreatureBehaviour* ai = view->CreatureBehaviour()) ai->SetRoamingHome(view->Position(), false);
        home.TryStartProductionBehaviour();
    };
    const std::shared_ptr<::tolvan::NavMeshHelper>& helper = Game::NavMeshHelper();
    if (!helper) {
        place(false, {});
        return;
    }
    helper->FindRandomPointOnNavMesh(place, homePosition, 0.0f, buildingRadius, areas);
}

void NpcHomeBehaviour::SpawnTeleportEffect(const engine::Vector3& position) const {
    // Warps made behind the loading screen show no effect.
    if (!Game::IsLoadingScreenDestroyed().IsTrue() || !FrontEnd::IsInstantiated()) return;
    const std::shared_ptr<const FxPrefabs> fx = FrontEnd::Instance()->VisualDB().FxPrefabs();
    if (fx == nullptr || fx->NpcTeleportationFx.empty()) return;
    // The delayed destroy cleans up the effect after 4 seconds, so no caller has to keep track of
    // it.
    if (engine::GameObject* effect = fx->NpcTeleportationFx.Instantiate(position, engine::Quaternion()))
        engine::Object::Destroy(effect, 4.0f);
}

}  // namespace tolvan
