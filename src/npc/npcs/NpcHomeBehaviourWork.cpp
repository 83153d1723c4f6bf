// NpcHomeBehaviour: the work at the home, the building notifications and the work clips'
// animation events.

#include <memory>
#include <string>

#include "buildings/BuildingView.h"
#include "buildings/IMovableObject.h"
#include "core/loca/LocalizableString.h"
#include "creatures/creature/CreatureMoveToInfo.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/UiPresenter.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcHomeBehaviour.h"
#include "npc/npcs/NpcMoveToRandomProductionPointStateMachineBehaviour.h"
#include "npc/npcs/NpcView.h"
#include "npc/npcs/ProductionAnimationSetup.h"

namespace tolvan {

namespace {

engine::Animator* HomeAnimator(SpawnableObjectView& home) { return home.gameObject()->GetComponent<engine::Animator>(); }

// Falls back to the object's own name when the building has no description or its localization key
// is empty, so the notice names something either way.
std::string BuildingName(const SpawnableObjectView& building) {
    const SpawnableObjectDesc* desc = building.Desc();
    return desc != nullptr && !desc->locaName.empty() ? LocalizableString::Get(desc->locaName) : building.name();
}

// The hashes of "TriggerProductionEvent" + index, shared by all NPCs and grown up to `upToIndex`.
const std::vector<std::int32_t>& productionEventTriggerHashes(int upToIndex) {
    // The suffix is the list's current size, so position i holds the hash for index i. Asking for
    // index 2 on an empty list adds 0, 1 and 2; asking for 1 afterwards adds nothing.
    static std::vector<std::int32_t> hashes;
    while (static_cast<int>(hashes.size()) <= upToIndex)
        hashes.push_back(engine::Animator::StringToHash("TriggerProductionEvent" + std::to_string(hashes.size())));
    return hashes;
}

}  // namespace

// Does nothing without a home or while the home is idle, so a caller need not check either first.
void NpcHomeBehaviour::TryStartProductionBehaviour() {
    if (SpawnableObjectView* home = ActiveHomeView(); home != nullptr && IsViewProducing(home))
        StartNpcProductionBehaviour(*home);
}

// Prepares everything the work needs (building clips, items, data for the work states) and only
// then sends the NPC to the closest point. The walk ends in OnWorkPointReached, which passes
// control to the animator's work states. StopNpcProductionBehaviour undoes the mirroring, the
// items and the agent settings.
void NpcHomeBehaviour::StartNpcProductionBehaviour(SpawnableObjectView& homeView) {
    auto* setup = dynamic_cast<ProductionAnimationSetup*>(homeView.GetProductionAnimationSetup());
    // Already at work here (the arrival and the building's own news can both ask).
    if (npcIsPlayingProductionAnim && setup != nullptr && currentProductionAnimationSetup.Get() == setup) return;
    // Stored before the null test, so a building without a setup also drops the handle to the
    // former one.
    currentProductionAnimationSetup = engine::Handle<ProductionAnimationSetup>(setup);
    if (setup == nullptr) {
        engine::Debug::LogWarning(
            "Couldn't play NPC production animation: No ProductionAnimationSetup component found on building: " +
            homeView.name());
        return;
    }
    // Without a work point there is nowhere to work (the setup has logged it): the NPC
    // stays as it is, idle, holding its own tools.
    const std::optional<ProductionAnimationPoint> closest = setup->GetClosestProductionAnimationPoint(npcView.Position());
    if (!closest) {
        currentProductionAnimationSetup = {};
        return;
    }
    // Set before the walk starts: OnWorkPointReached ignores a call without it, and a second start
    // for the same setup returns early instead of equipping everything again.
    npcIsPlayingProductionAnim = true;
    if (engine::Animator* buildingMachine = HomeAnimator(homeView)) {
        // An event slot without a clip is skipped, which leaves its placeholder in the building's
        // controller as it was.
        for (int i = 0; i < ProductionAnimationSetup::BuildingEventClips; ++i) {
            if (engine::AnimationClipRef clip = setup->GetBuildingEventClip(i))
                NpcView::ReplaceClip(buildingMachine, "ph_BuildingProductionEvent" + std::to_string(i), clip, true);
        }
    } else {
        engine::Debug::LogWarning("HomeView animator null for building " + homeView.name() + ". This shouldn't happen.");
    }
    npcView.MirrorCharacter(setup->MirrorCharacter);
    EquipAllBuildingItems(*setup);
    // Has to come before OnWorkPointReached can run, because the walk state chooses from these
    // points as soon as it is entered.
    HandWorkToStates(homeView, *setup, *closest);
    if (engine::Animator* machine = npcView.NpcAnimator.Get(); machine != nullptr && machine->runtimeAnimatorController()) {
        // The waiting and walking placeholders take the NPC's own clips, so these two states look
        // right for each kind of NPC.
        NpcView::ReplaceClip(machine, "ph_wait_for_sync", npcView.GetHighestWeightedIdleAnimationClip(), false);
        NpcView::ReplaceClip(machine, "ph_move_to_random_production_point", npcView.GetWalkAnimationClip(), false);
    }
    const engine::Vector3 point = closest->AnimationStartPoint->position();
    engine::UiPresenter::Notice(npcView.DisplayName() + " works at the " + BuildingName(homeView));
    // An NPC at distance 1.8 starts at once; one at distance 6 runs there and the callback fires
    // within 1.5 of the point. The walk state then does the exact positioning in both cases.
    if (engine::Vector3::Distance(npcView.Position(), point) <= StartWorkWithoutWalkDistance) {
        OnWorkPointReached();
        return;
    }
    // The callback holds a handle, not a reference, because the NPC may be gone by the time the
    // distance is reached; it then does nothing.
    const engine::Handle<NpcView> npc(&npcView);
    auto reached = std::make_shared<OnDistanceReached>(WorkPointReachedDistance, [npc] {
        if (NpcView* view = npc.Get()) view->NpcHomeBehaviour().OnWorkPointReached();
    });
    npcView.AiMoveToLocation(CreatureMoveToInfo(point, false, reached, CreatureMoveMode::Run, CreatureState::DECIDING));
}

// Gives the sync data and points to every work state, and the first choice to the walk states
// alone. That choice must be one of the points in the list, as the walk state finds it there by
// its start transform.
void NpcHomeBehaviour::HandWorkToStates(SpawnableObjectView& homeView, ProductionAnimationSetup& setup,
                                         const ProductionAnimationPoint& closest) {
    engine::Animator* machine = npcView.NpcAnimator.Get();
    if (machine == nullptr) return;
    // Looked up in the controller the NPC has now: an ownership change gives it a new
    // controller copy, and states kept from the old one would be gone.
    NpcProductionClipSyncData sync;
    sync.HomeViewAnimator = engine::Handle<engine::Animator>(HomeAnimator(homeView));
    sync.BuildingProductionClipLength = homeView.GetProductionLoopClipLength();
    sync.BuildingProductionClipLayer = homeView.GetProductionLoopClipLayer();
    const std::vector<ProductionAnimationPoint>& points = setup.GetProductionAnimationStartPoints();
    for (NpcWorkStateBase* state : machine->GetBehaviours<NpcWorkStateBase>()) {
        state->SyncData = sync;
        state->ProductionAnimationPoints = points;
    }
    for (auto* walk : machine->GetBehaviours<NpcMoveToRandomProductionPointStateMachineBehaviour>())
        walk->ClosestStartPoint = closest;
}

void NpcHomeBehaviour::OnWorkPointReached() {
    // Work can stop while the NPC is still on its way; a late callback must not halt the AI that
    // has been started again.
    if (!npcIsPlayingProductionAnim) return;
    // The AI is stopped before the trigger so that it doesn't steer the agent against the walk
    // state. Priority and radius go back to normal in StopNpcProductionBehaviour.
    npcView.StopAi(false, false);
    if (engine::Animator* machine = npcView.NpcAnimator.Get()) machine->SetTrigger("TriggerMoveToRandomProductionPoint");
    npcView.SetNavMeshAgentPriority(0);
    npcView.MinimizeNavMeshAgentRadius();
}

// Rebuilds the item list so that its positions match NpcItemsToEquip, which is what the clips'
// indices refer to. With three entries and no template in the second, the list is item, null,
// item, and index 2 still finds the third.
void NpcHomeBehaviour::EquipAllBuildingItems(ProductionAnimationSetup& setup) {
    npcView.UnequipAllTools();
    equippedToolObjects.clear();
    for (const NpcTool& tool : setup.NpcItemsToEquip) {
        // An item without a template keeps its place, so the clips' indices stay right.
        engine::GameObject* item = npcView.EquipTool(tool.Item, tool.ItemSocket, false);
        // Items hidden here stay hidden until a clip's show event reaches ToggleEquippedNpcItem.
        if (item != nullptr && setup.HideNewEquippedItemsAtProductionStart) item->SetActive(false);
        equippedToolObjects.emplace_back(item);
    }
}

// Reverses the start in steps: moves the NPC to where it is seen, empties the walk state, restores
// the items and agent settings, and starts the AI last so that it runs with normal values.
void NpcHomeBehaviour::StopNpcProductionBehaviour() {
    const engine::Vector3 visual = npcView.VisualPosition();
    // A work clip can carry the visible body away from the object's own position. Beyond 0.5 the
    // object is moved to the body, or the NPC would seem to jump back when the clip ends. If no
    // navigable spot lies within 0.5 of the body, the object stays where it is.
    if (engine::Vector3::Distance(npcView.Position(), visual) > 0.5f) {
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(visual, hit, 0.5f, npcView.AccessibleNavMeshAreas())) {
            // The facing comes from the hip joint's right axis, flattened so that the NPC stays
            // upright. If nothing is left after flattening there is no direction to look in, and
            // the present rotation is kept.
            engine::Vector3 facing = npcView.GetHipJoint()->transform()->right();
            facing.y = 0.0f;
            const engine::Quaternion rotation =
                facing.sqrMagnitude() > 0.0f ? engine::Quaternion::LookRotation(facing) : npcView.transform()->rotation();
            npcView.SetPositionAndRotation(hit.position, rotation, true);
            // Goes to Idle at once, so the work clip's offset is not shown on top of the new
            // position.
            if (engine::Animator* machine = npcView.NpcAnimator.Get()) machine->Play("Idle");
        }
    }
    // Without points the walk state stays inert until the next work hands it new ones.
    if (engine::Animator* machine = npcView.NpcAnimator.Get())
        for (auto* walk : machine->GetBehaviours<NpcMoveToRandomProductionPointStateMachineBehaviour>())
            walk->ProductionAnimationPoints.clear();
    npcIsPlayingProductionAnim = false;
    npcView.EquipAllDefaultTools(true);
    // The work items are no longer this NPC's to toggle; a show event that still arrives finds an
    // empty list and logs an error.
    equippedToolObjects.clear();
    // The building's items are put back as they were before the clips toggled them. The handle may
    // be cleared only after this, since it is the way to the setup.
    if (ProductionAnimationSetup* setup = currentProductionAnimationSetup.Get()) {
        setup->RestoreInitialBuildingItemsVisibilityState();
    } else {
        engine::Debug::LogWarning("currentProductionAnimationSetup is null. This is only okay if if " + npcView.name() +
                                  "'s production building was destroyed (rotated).");
    }
    currentProductionAnimationSetup = {};
    npcView.MirrorCharacter(false);
    npcView.ResetNavMeshAgentPriorityToDefault();
    npcView.ResetNavMeshAgentRadius();
    npcView.StartAi();
    engine::UiPresenter::Notice(npcView.DisplayName() + " stops working");
}

// News from the active home starts or stops the work there. News from another assigned building
// matters only when it begins to produce while the active home does not, so a working NPC is not
// drawn away.
void NpcHomeBehaviour::OnAssignedBuildingProductionStateChanged(SpawnableObjectView& productionBuildingView,
                                                                bool isNowActive) {
    SpawnableObjectView* home = ActiveHomeView();
    if (home == &productionBuildingView) {
        if (isNowActive) {
            StartNpcProductionBehaviour(productionBuildingView);
            return;
        }
        StopNpcProductionBehaviour();
        // After stopping, the NPC looks for a better home. If the search returns the present one,
        // it stays instead of relocating to where it already lives.
        SpawnableObjectView* closest = nullptr;
        if (TryFindHomeView(NpcHomePositionTarget::ClosestBestHome, closest) && closest != home)
            RelocateToHomeView(*closest);
        return;
    }
    if (isNowActive && !IsActiveHomeViewProducing()) RelocateToHomeView(productionBuildingView);
}

void NpcHomeBehaviour::OnNewHomeSpawned(SpawnableObjectView& homeView) {
    // An id of -1 means no home yet, so the first building to spawn becomes the home.
    if (activeHomeViewObjectId == -1) RelocateToHomeView(homeView);
    // If the home spawns while the NPC still counts as working there, that work is ended;
    // otherwise the early return in StartNpcProductionBehaviour could keep it from being set up
    // again.
    if (ActiveHomeView() == &homeView && npcIsPlayingProductionAnim) StopNpcProductionBehaviour();
}

// Work ends as soon as the home starts to move, since the work points belong to it.
// OnAnyAssignedBuildingPlacementDone brings the NPC back afterwards.
void NpcHomeBehaviour::OnAnyAssignedBuildingMovementStart(SpawnableObjectView& movingBuilding) {
    if (ActiveHomeView() == &movingBuilding && npcIsPlayingProductionAnim) StopNpcProductionBehaviour();
}

void NpcHomeBehaviour::OnAnyAssignedBuildingPlacementDone(SpawnableObjectView& movedBuilding,
                                                          BuildingPlacementDoneEvent placementDoneEvent) {
    // Only a finished move or a finished replacement after rotating counts; other placement events
    // leave the NPC alone.
    if (placementDoneEvent != BuildingPlacementDoneEvent::OnlyMovedAndDone &&
        placementDoneEvent != BuildingPlacementDoneEvent::RotatedAndOldBuildingReplacementFinished)
        return;
    // Asks for the active home, not the best one, so moving a building does not change where the
    // NPC lives.
    if (ActiveHomeView() == &movedBuilding) TryRelocateToHomeView(NpcHomePositionTarget::ActiveHome);
}

void NpcHomeBehaviour::ToggleEquippedNpcItem(int index, bool enable) {
    const int count = static_cast<int>(equippedToolObjects.size());
    // With two items, 0 and 1 are valid, 2 logs an error, and a negative index passes this test
    // and is dropped silently below.
    if (index >= count) {
        SpawnableObjectView* home = ActiveHomeView();
        engine::Debug::LogError("ToggleEquippedNpcItem() failed. Can't equip item with index " + std::to_string(index) +
                                " for NPC at building " + (home != nullptr ? home->name() : std::string("null")) +
                                ". Only " + std::to_string(count) + " items defined. Please start counting with 0.");
        return;
    }
    if (index < 0) return;
    if (engine::GameObject* item = equippedToolObjects[static_cast<std::size_t>(index)].Get()) item->SetActive(enable);
}

void NpcHomeBehaviour::ToggleBuildingItem(int index, bool enable) {
    // Null once the work has stopped or the building is gone, so a late event of a blended-out
    // clip ends here with a warning.
    ProductionAnimationSetup* setup = currentProductionAnimationSetup.Get();
    if (setup == nullptr) {
        engine::Debug::LogWarning("ToggleBuildingItem(): currentProductionAnimationSetup is null. Was the building destroyed?");
        return;
    }
    const int count = static_cast<int>(setup->BuildingItems.size());
    if (index >= count) {
        engine::Debug::LogError("ToggleBuildingItem(): Can't access building items element " + std::to_string(index) +
                                ". Only " + std::to_string(count) + " items defined. Remember to start counting with 0.");
        return;
    }
    if (index < 0) return;
    engine::GameObject* item = setup->BuildingItems[static_cast<std::size_t>(index)].Get();
    // The entry exists but its object is unset or destroyed, which is reported apart from an index
    // out of range.
    if (item == nullptr) {
        engine::Debug::LogError("ToggleBuildingItem(): BuildingItem with index " + std::to_string(index) + " is null!");
        return;
    }
    item->SetActive(enable);
}

void NpcHomeBehaviour::TriggerBuildingEventClip(int index) {
    // Must come before the cast to size_t below, where -1 would become a huge position.
    if (index < 0) return;
    // The list is grown to hold this index first, so the access below is always in range.
    const std::vector<std::int32_t>& hashes = productionEventTriggerHashes(index);
    // Goes through the active home's animator, not the current setup, so this event does not
    // depend on the setup handle.
    SpawnableObjectView* home = ActiveHomeView();
    if (engine::Animator* machine = home != nullptr ? HomeAnimator(*home) : nullptr)
        machine->SetTrigger(hashes[static_cast<std::size_t>(index)]);
}

}  // namespace tolvan
