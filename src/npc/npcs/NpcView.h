#pragma once

// An NPC of the world: spawned by the server, moved only locally (by the creature AI or a
// fixed animation controller, as its record says per recruitment state). An owned NPC on
// the own farm has a gift on a server-timed cooldown; a tap claims a due gift or opens the
// NPC's dialog. Each view owns the controller of its homes and work at production
// buildings; views enter `AllNpcs` one frame after the scene's sync and only those hear
// of their assigned buildings.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "npc/npcs/NpcItemSocket.h"
#include "ui/bubbles/BubbleUi.h"
#include "world/views/IPlacementBlocker.h"
#include "world/views/InteractiveObjectView.h"

namespace tolvan {

class CreatureBehaviour;
class FeatureUnlockDesc;
class IHarvestable;
class Minigame;
class NpcDesc;
class NpcHomeBehaviour;
class PointOfInterestBase;
struct CreatureMoveToInfo;

class NpcView : public InteractiveObjectView, public IPlacementBlocker {
public:
    using BaseView = InteractiveObjectView;
    static constexpr const char* ViewClassName = "NpcView";
    static constexpr int32_t StorageBuildingDescId = 230061;

    static void RegisterHandlers(ObjViewHandlers::Registrar<NpcView>& registrar);

    // Every NPC view of the scene that has finished its spawn placement.
    static std::vector<engine::Handle<NpcView>>& AllNpcs();
    // The record of the gift feature's unlock, shared by all NPC views; looked up once.
    static std::shared_ptr<FeatureUnlockDesc>& featureUnlockDesc();

    NpcView();
    ~NpcView() override;

    engine::Handle<engine::GameObject> ToolSocketRightHand;
    engine::Handle<engine::GameObject> ToolSocketLeftHand;
    engine::Handle<engine::GameObject> ToolSocketCustom;
    engine::Handle<engine::GameObject> HipJoint;
    engine::Handle<engine::Animator> NpcAnimator;
    bool Owned = false;

    const ::tolvan::NpcDesc* NpcDesc() const;
    // The name the player reads: the record's localized name, else the object's.
    std::string DisplayName() const;
    // Puts a clip into a placeholder of the NPC's controller; an animator without a
    // controller has no placeholder to fill, and nothing happens.
    static void ReplaceClip(engine::Animator* machine, std::string_view placeholder, engine::AnimationClipRef clip,
                            bool restoreStates);
    ::tolvan::NpcHomeBehaviour& NpcHomeBehaviour() const { return *homeBehaviour; }
    // The AI component on the view or below it, inactive ones too; looked up once.
    ::tolvan::CreatureBehaviour* CreatureBehaviour();

    void Awake() override;
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnDestroy() override;
    void Update() override;
    void Interact(ActorView* interactor) override;
    // An NPC walks off whatever is built where it stands.
    bool GetPlacementBlockingSide(int32_t& /*side*/) const override { return false; }

    void SetPosition(const engine::Vector3& position) override { SetPosition(position, true); }
    void SetPosition(const engine::Vector3& position, bool updateNavMeshAgent);
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) override {
        SetPositionAndRotation(position, rotation, true);
    }
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation,
                                bool updateNavMeshAgent);
    // The hip's x and z at the view's own height: where the model stands after a work clip.
    engine::Vector3 VisualPosition() const override;
    engine::GameObject* GetHipJoint() const;

    void ToggleVisibility(bool visible);
    void SetupBehaviorComponents(bool isRecruited);

    // AI forwarding; without an AI component these do nothing (some log, as noted).
    void AiMoveToLocation(CreatureMoveToInfo moveToInfo, std::optional<engine::Vector3> newRoamingCenter = {});
    void StopAi(bool triggerIdleAnim, bool disableNavMeshAgent);
    void StartAi();
    void MinimizeNavMeshAgentRadius();
    void ResetNavMeshAgentRadius();
    void SetNavMeshAgentPriority(int priority);
    void ResetNavMeshAgentPriorityToDefault();
    void OnNewPointOfInterestSpawned(PointOfInterestBase& poi);
    int AccessibleNavMeshAreas();
    std::shared_ptr<engine::AnimationClip> GetWalkAnimationClip();
    std::shared_ptr<engine::AnimationClip> GetHighestWeightedIdleAnimationClip();

    // Plays a clip once through the general-purpose slot; its tool events act on `harvestable`.
    void PlayAnimationClip(const std::shared_ptr<engine::AnimationClip>& clip, IHarvestable* harvestable = nullptr);
    void MirrorCharacter(bool mirror);
    bool IsMirrored() const { return isMirrored; }

    engine::GameObject* GetToolSocket(NpcItemSocket socket) const;
    engine::GameObject* EquipTool(const engine::Template& model, NpcItemSocket socket, bool removeOldTools);
    void UnequipTools(NpcItemSocket socket);
    void UnequipAllTools();
    void EquipAllDefaultTools(bool removeOldTools);

    // Gift and ownership.
    void RewardCooldownUpdate(int32_t objId, int64_t rewardCooldown);
    void OwnershipUpdate(int32_t objId, bool owned);
    bool IsRewardReady() const { return isRewardReady; }
    bool IsClaimPending() const { return claimPending; }
    int64_t NextRewardTimestamp() const { return nextRewardTimestamp; }
    BubbleUi* RewardBubble() const { return rewardBubble.Get(); }
    BubbleUi* MinigameBubble() const { return minigameBubble.Get(); }

    // Minigame bubble: the key of the text it shows at `progress` of `targetProgress`; none
    // without texts.
    static std::optional<std::string> MinigameBubbleTextKey(const std::vector<std::string>& texts, int progress,
                                                            int targetProgress);
    void OnMinigameStarted(const Minigame* minigame);
    void OnMinigameProgressUpdate(const Minigame* minigame);
    void OnMinigameEnded(const Minigame* minigame);

    // Calls `action` for every NPC in `AllNpcs` assigned to the building's desc, once per
    // occurrence of the id in its list.
    static void InvokeForNpcWithAssignedBuilding(int32_t buildingDescId,
                                                 const std::function<void(::tolvan::NpcHomeBehaviour&)>& action);
    // The first NPC slot spawn point listing the desc; the origin (warned) when none does.
    static engine::Vector3 GetSpawnpoint(int32_t npcDescId);

private:
    void FinishPlacementAfterSync(engine::Vector3 messagePosition, engine::Vector3 messageEuler, bool owned);
    void UpdateGiftTimer();
    bool GiftFitsInStorage() const;
    void ClaimGift();
    void RemoveRewardBubble();
    void SetMinigameListening(bool listen);
    void DestroyMinigameBubble();
    // The quest bubble of the first active quest this NPC gives, when there is one.
    void ShowQuestBubble();

    std::unique_ptr<::tolvan::NpcHomeBehaviour> homeBehaviour;
    engine::Handle<::tolvan::CreatureBehaviour> creatureBehaviour;
    bool creatureLookedUp = false;
    bool isMirrored = false;
    int64_t nextRewardTimestamp = 0;
    bool isRewardReady = false;
    // A claim is on its way: taps send nothing more until the server's new cooldown.
    bool claimPending = false;
    engine::Handle<BubbleUi> rewardBubble;
    engine::Handle<BubbleUi> minigameBubble;
};

}  // namespace tolvan
