// NpcView: what it forwards to its AI, its tools and its clips.

#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/creature/CreatureMoveToInfo.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcView.h"
#include "npc/npcs/NpcToolEffectHandler.h"

namespace tolvan {

// Without an AI the move is dropped and logged as an error, unlike the forwards below, which do
// nothing in silence. The roaming home changes only when a new centre is passed.
void NpcView::AiMoveToLocation(CreatureMoveToInfo moveToInfo, std::optional<engine::Vector3> newRoamingCenter) {
    ::tolvan::CreatureBehaviour* ai = CreatureBehaviour();
    if (ai == nullptr) {
        engine::Debug::LogError(
            "AiMoveToLocation: Could not apply AiMoveToLocation, since there is no CreatureBehavior: " + name());
        return;
    }
    // moveToInfo is moved from here and must not be read afterwards.
    ai->ForceMoveToDestination(std::move(moveToInfo));
    if (newRoamingCenter) ai->SetRoamingHome(*newRoamingCenter, false);
}

void NpcView::StopAi(bool triggerIdleAnim, bool disableNavMeshAgent) {
    if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour()) ai->StopAi(triggerIdleAnim, disableNavMeshAgent);
}

void NpcView::StartAi() {
    if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour()) ai->StartAi();
}

void NpcView::MinimizeNavMeshAgentRadius() {
    if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour()) ai->MinimizeNavMeshAgentRadius();
}

// Undoes MinimizeNavMeshAgentRadius by writing the radius of the NPC's description straight to the
// agent. It needs the AI, the description and the agent, and changes nothing when one is missing.
void NpcView::ResetNavMeshAgentRadius() {
    ::tolvan::CreatureBehaviour* ai = CreatureBehaviour();
    const ::tolvan::NpcDesc* desc = NpcDesc();
    if (ai == nullptr || desc == nullptr) return;
    if (engine::NavMeshAgent* agent = ai->NavMeshAgent()) agent->radius = desc->NavMeshAgentData.Radius;
}

void NpcView::SetNavMeshAgentPriority(int priority) {
    if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour()) ai->SetNavMeshAgentPriority(priority);
}

void NpcView::ResetNavMeshAgentPriorityToDefault() {
    // The default comes from the description; without one the current priority stays.
    const ::tolvan::NpcDesc* desc = NpcDesc();
    if (desc != nullptr) SetNavMeshAgentPriority(desc->NavMeshAgentData.Priority);
}

void NpcView::OnNewPointOfInterestSpawned(PointOfInterestBase& poi) {
    if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour()) ai->OnNewPointOfInterestSpawned(poi);
}

int NpcView::AccessibleNavMeshAreas() {
    if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour()) return ai->AccessableNavMeshAreas();
    engine::Debug::LogWarning("AccessibleNavMeshAreas: No info available for NPC: " + name());
    // -1 has every bit set, so a caller that uses the result as an area mask gets all areas, not
    // none.
    return -1;
}

std::shared_ptr<engine::AnimationClip> NpcView::GetWalkAnimationClip() {
    ::tolvan::CreatureBehaviour* ai = CreatureBehaviour();
    // A missing AI and an AI without a walk clip end in the same warning and null, so callers must
    // be ready for no clip.
    if (ai != nullptr && ai->AiOptions().WalkAnim) return ai->AiOptions().WalkAnim.Value;
    engine::Debug::LogWarning("GetWalkAnimationClip() failed. " + name() +
                              " has no default walk anim defined in its CreatureBehaviour");
    return nullptr;
}

std::shared_ptr<engine::AnimationClip> NpcView::GetHighestWeightedIdleAnimationClip() {
    // The warning covers only a missing AI; with one, its weighted choice is returned unchecked.
    if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour())
        return ai->AiOptions().IdleOptions.WeightedIdleAnims.GetHighestWeightedAnim();
    engine::Debug::LogWarning("GetHighestWeightedIdleAnimationClip() failed. " + name() + " has no CreatureBehaviour");
    return nullptr;
}

void NpcView::PlayAnimationClip(const std::shared_ptr<engine::AnimationClip>& clip, IHarvestable* harvestable) {
    engine::Animator* machine = NpcAnimator.Get();
    if (machine == nullptr) return;
    // The clip's blows sound from the object worked on; the handler sits beside the animator,
    // where the clip's events land.
    auto* effects = machine->gameObject()->GetComponent<NpcToolEffectHandler>();
    // Added on first use and found again on later calls, so one handler serves all clips of this
    // animator.
    if (effects == nullptr) effects = machine->gameObject()->AddComponent<NpcToolEffectHandler>();
    // Set on each call, even to null, so the effects of a new clip are not tied to the previous
    // object. It comes before the trigger, so the object is known when the clip's events arrive.
    effects->SetInteractedObject(harvestable);
    // The clip has to be in its slot before the trigger fires, or the state could start with the
    // one left from the previous call.
    ReplaceClip(machine, "ph_general_purpose", clip, true);
    machine->SetTrigger("TriggerGeneralPurposeAnim");
}

void NpcView::MirrorCharacter(bool mirror) {
    if (mirror == isMirrored) return;
    isMirrored = mirror;
    // The whole local scale is written, not just the sign of x, so any other scale on this
    // transform is replaced by 1.
    transform()->SetLocalScale(mirror ? engine::Vector3(-1.0f, 1.0f, 1.0f) : engine::Vector3(1.0f, 1.0f, 1.0f));
}

// Maps each socket name to the holder object on the body. A value outside the enum is logged,
// while a holder that is not set gives null without a message; callers treat both as no socket.
engine::GameObject* NpcView::GetToolSocket(NpcItemSocket socket) const {
    switch (socket) {
        case NpcItemSocket::AxeJoint: return ToolSocketRightHand.Get();
        case NpcItemSocket::AddToolJoint: return ToolSocketLeftHand.Get();
        case NpcItemSocket::AddTool2Joint: return ToolSocketCustom.Get();
    }
    engine::Debug::LogError("GetToolSocket(). Socket " + std::to_string(static_cast<int>(socket)) + " unknown.");
    return nullptr;
}

engine::GameObject* NpcView::EquipTool(const engine::Template& model, NpcItemSocket socket, bool removeOldTools) {
    engine::GameObject* holder = GetToolSocket(socket);
    // Checked before anything is removed, so an empty model leaves the current tool in the hand
    // even with removeOldTools set.
    if (model.empty() || holder == nullptr) return nullptr;
    // Old tools go first, because UnequipTools clears every child of the socket and would take the
    // new tool with it.
    if (removeOldTools) UnequipTools(socket);
    engine::GameObject* tool = model.Instantiate(holder->transform());
    if (tool != nullptr) tool->SetName(model.name());
    return tool;
}

void NpcView::UnequipTools(NpcItemSocket socket) {
    engine::GameObject* holder = GetToolSocket(socket);
    if (holder == nullptr) return;
    // Tools are not tracked one by one: whatever hangs under the holder counts as a tool, so
    // nothing permanent may be parented there.
    for (engine::Transform* child : holder->transform()->children()) engine::Object::Destroy(child->gameObject());
}

// Clears the two hands; what hangs on AddTool2Joint stays.
void NpcView::UnequipAllTools() {
    UnequipTools(NpcItemSocket::AddToolJoint);
    UnequipTools(NpcItemSocket::AxeJoint);
}

void NpcView::EquipAllDefaultTools(bool removeOldTools) {
    const ::tolvan::NpcDesc* desc = NpcDesc();
    if (desc == nullptr) return;
    EquipTool(desc->RightHandToolObj, NpcItemSocket::AxeJoint, removeOldTools);
    EquipTool(desc->LeftHandToolObj, NpcItemSocket::AddToolJoint, removeOldTools);
    // No default tool is equipped on this socket, so it is emptied whatever removeOldTools says.
    UnequipTools(NpcItemSocket::AddTool2Joint);
}

}  // namespace tolvan
