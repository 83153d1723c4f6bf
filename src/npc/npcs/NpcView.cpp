/*
 * Sets up an NPC in stages and keeps the shared list of placed ones. Awake finds the model's parts
 * and creates the home controller; OnSpawn applies the server's message and chooses between AI and
 * a fixed controller; the final placement waits until the scene is synced. That last stage enters
 * the view in the list through which buildings reach their NPCs, and OnDestroy takes it out again.
 * The AI component is cached but can be added or destroyed by an ownership change, so code here
 * gets it through CreatureBehaviour() and tests for null.
 */
#include "npc/npcs/NpcView.h"

#include <algorithm>

#include "core/Flag.h"
#include "core/Game.h"
#include "core/IDelayedActions.h"
#include "core/loca/LocalizableString.h"
#include "core/util/GameObjectUtils.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcDescExtensions.h"
#include "npc/npcs/NpcHomeBehaviour.h"
#include "npc/npcs/NpcScene.h"
#include "protocol/NpcSpawnModule.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/FeatureUnlockDesc.h"
#include "world/scene/SpawnpointBehaviour.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

engine::Vector3 ToV3(const protocol::Vector3fModule& v) { return {v.x, v.y, v.z}; }

}  // namespace

// The list is built on first use and holds weak handles. An entry can outlive its view, so readers
// must test each handle before using it.
std::vector<engine::Handle<NpcView>>& NpcView::AllNpcs() {
    static std::vector<engine::Handle<NpcView>> all;
    return all;
}

std::shared_ptr<FeatureUnlockDesc>& NpcView::featureUnlockDesc() {
    static std::shared_ptr<FeatureUnlockDesc> shared;
    return shared;
}

NpcView::NpcView() = default;

NpcView::~NpcView() = default;

// Null when the view has no record yet or one of another type; callers have to test for it.
const ::tolvan::NpcDesc* NpcView::NpcDesc() const { return dynamic_cast<const ::tolvan::NpcDesc*>(ObjDesc.get()); }

std::string NpcView::DisplayName() const {
    const ::tolvan::NpcDesc* desc = NpcDesc();
    return desc != nullptr && !desc->locaName.empty() ? LocalizableString::Get(desc->locaName) : name();
}

void NpcView::ReplaceClip(engine::Animator* machine, std::string_view placeholder, engine::AnimationClipRef clip,
                          bool restoreStates) {
    if (machine == nullptr || !machine->runtimeAnimatorController()) return;
    GameObjectUtils::ReplaceAnimClip(machine, placeholder, std::move(clip), false, restoreStates);
}

void NpcView::Awake() {
    InteractiveObjectView::Awake();
    NpcAnimator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (engine::Animator* machine = NpcAnimator.Get()) {
        const engine::Transform* holder = machine->transform();
        // Joints are searched below the animator's transform. A missing joint leaves its socket
        // handle empty, and without an animator all three stay empty.
        auto socket = [holder](std::string_view name) {
            engine::Transform* found = GameObjectUtils::FindChild(holder, name);
            return engine::Handle<engine::GameObject>(found != nullptr ? found->gameObject() : nullptr);
        };
        ToolSocketRightHand = socket("axe_jnt");
        ToolSocketLeftHand = socket("addtool_jnt");
        ToolSocketCustom = socket("addtool2_jnt");
    }
    // Placement and building calls dereference this pointer without a test, so Awake has to run
    // before either.
    homeBehaviour = std::make_unique<::tolvan::NpcHomeBehaviour>(*this);
    // Filled by the first view that wakes while the front end exists. As long as it is still
    // empty, each later Awake tries again.
    if (!featureUnlockDesc() && FrontEnd::IsInstantiated())
        featureUnlockDesc() = FrontEnd::Instance()->DesignDB().FeatureUnlockDesc();
    HipJoint = GameObjectUtils::FindDeepChild(gameObject(), "A_Hip_Jt");
}

::tolvan::CreatureBehaviour* NpcView::CreatureBehaviour() {
    // The flag alone does not prevent a search: an empty or expired handle starts a new one, so an
    // NPC without AI searches its children on each call. Clearing the flag forces a fresh search
    // even when the handle is still alive.
    if (!creatureLookedUp || !creatureBehaviour) {
        creatureBehaviour = gameObject()->GetComponentInChildren<::tolvan::CreatureBehaviour>(true);
        creatureLookedUp = true;
    }
    return creatureBehaviour.Get();
}

void NpcView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    InteractiveObjectView::OnSpawn(state);
    EquipAllDefaultTools(true);
    SetMinigameListening(true);

    const auto* spawn = protocol::moduleCast<protocol::NpcSpawnModule>(&state);
    // Without a spawn module of the NPC kind, or without these fields, position and rotation fall
    // back to zero; a missing module also means not owned and a cooldown of 0.
    const engine::Vector3 position = spawn != nullptr && spawn->position ? ToV3(*spawn->position) : engine::Vector3();
    const engine::Vector3 euler = spawn != nullptr && spawn->rotation ? ToV3(*spawn->rotation) : engine::Vector3();
    const bool atOrigin = position.magnitude() < 0.00001f;
    if (atOrigin) transform()->SetLocalPosition(GetSpawnpoint(DescId()));
    // Set before SetupBehaviorComponents, whose argument depends on it. In an adventure scene the
    // NPC gets its recruited behaviour even when it is not owned.
    Owned = spawn != nullptr && spawn->owned;
    ToggleVisibility(true);
    nextRewardTimestamp = spawn != nullptr ? spawn->rewardCooldown : 0;
    SetupBehaviorComponents(Owned || NpcScene::IsAdventure());

    // The view may be destroyed before the sync completes or during the frame after it, so the
    // callbacks hold a weak handle and copies of the values instead of `this`.
    const engine::Handle<NpcView> self(this);
    // A zero message position asked for the spawn point: the later placement keeps it.
    const engine::Vector3 placeAt = atOrigin ? transform()->localPosition() : position;
    const bool owned = Owned;
    Game::IsSceneSyncCompleted().AddHandler([self, placeAt, euler, owned] {
        IDelayedActions::AfterFramesOrNow(
            "NpcView",
            [self, placeAt, euler, owned] {
                if (NpcView* view = self.Get()) view->FinishPlacementAfterSync(placeAt, euler, owned);
            },
            1, true);
    });
}

// An owned NPC on a farm is sent to one of its homes and the message's position is not applied; in
// other cases the NPC goes where the message or the spawn point put it.
void NpcView::FinishPlacementAfterSync(engine::Vector3 messagePosition, engine::Vector3 messageEuler, bool owned) {
    if (NpcScene::IsAnyFarm() && owned) {
        homeBehaviour->TryRelocateToHomeView(NpcHomePositionTarget::RandomBestHome);
    } else {
        transform()->SetLocalPosition(messagePosition);
        transform()->SetLocalEulerAngles(messageEuler);
    }
    // The AI is looked up afresh, and only after the move, so that its roaming home is the final
    // position and not the one held during spawning.
    creatureLookedUp = false;
    if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour()) ai->SetRoamingHome(transform()->localPosition(), false);
    // Entered last, so that InvokeForNpcWithAssignedBuilding does not reach an NPC that is still
    // waiting for its place.
    AllNpcs().emplace_back(this);
}

void NpcView::OnDestroy() {
    SetMinigameListening(false);
    RemoveRewardBubble();
    // Drops this view's entry and clears out expired handles in the same pass.
    std::erase_if(AllNpcs(), [this](const engine::Handle<NpcView>& npc) { return !npc || npc.Get() == this; });
    InteractiveObjectView::OnDestroy();
}

// Runs at spawn and again on each change of ownership, so both branches must cope with the
// components the other one left behind. A missing record, animator or controller asset returns
// before anything is changed.
void NpcView::SetupBehaviorComponents(bool isRecruited) {
    const ::tolvan::NpcDesc* desc = NpcDesc();
    if (desc == nullptr) {
        engine::Debug::LogWarning("Didn't find any controller data for NPC " + name());
        return;
    }
    const NpcDescControllerData& data = NpcDescExtensions::GetBehaviorData(*desc, isRecruited);
    engine::Animator* machine = NpcAnimator.Get();
    switch (data.npcControllerType) {
        case NpcControllerType::AnimatorController: {
            if (machine == nullptr || !data.npcAnimatorController) {
                engine::Debug::LogError("NpcView.SetupBehaviorComponents(): " + desc->name +
                                        " has no animator or no animator controller for its controller data");
                return;
            }
            machine->SetRuntimeAnimatorController(data.npcAnimatorController);
            // A fixed controller moves the NPC by its clips alone, so the agent and the AI are
            // removed; the handle is emptied at once so that it does not keep pointing to the
            // destroyed component.
            if (auto* agent = gameObject()->GetComponent<engine::NavMeshAgent>()) engine::Object::Destroy(agent);
            if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour()) engine::Object::Destroy(ai);
            creatureBehaviour = {};
            return;
        }
        case NpcControllerType::AI: {
            if (machine == nullptr) {
                engine::Debug::LogError("NpcView.SetupBehaviorComponents(): " + desc->name + " has no animator");
                return;
            }
            auto* agent = gameObject()->GetComponent<engine::NavMeshAgent>();
            // The agent is reused or added and given its speeds before the AI is fetched or
            // created, so a new AI starts beside a configured agent.
            if (agent == nullptr) agent = gameObject()->AddComponent<engine::NavMeshAgent>();
            desc->NavMeshAgentData.ApplyDataToAgent(*agent, data.npcAiOptions.WalkSpeed,
                                                    data.npcAiOptions.WalkAcceleration);
            // An existing AI takes the options of the new recruitment state in place, so
            // that an ownership change leaves the NPC with a working AI.
            ::tolvan::CreatureBehaviour* ai = CreatureBehaviour();
            if (ai == nullptr) ai = gameObject()->AddComponent<::tolvan::CreatureBehaviour>();
            creatureBehaviour = ai;
            creatureLookedUp = true;
            ai->SetAiOptions(data.npcAiOptions);
            // The creature controller comes with the NPC's model: the app package holds no
            // controller assets to copy from the visual database.
            return;
        }
    }
    // Reached only with a controller type that has no case above, since each case returns.
    engine::Debug::LogError("NpcView.Spawn(): Handling for NpcControllerType " +
                            std::to_string(static_cast<int>(data.npcControllerType)) + " not implemented.");
}

void NpcView::ToggleVisibility(bool visible) {
    gameObject()->SetActive(visible);
    if (BubbleUi* bubble = minigameBubble.Get()) bubble->gameObject()->SetActive(visible);
}

// With updateNavMeshAgent the new place also becomes the centre of the AI's roaming; without it
// just the view moves and the AI keeps its old home.
void NpcView::SetPosition(const engine::Vector3& position, bool updateNavMeshAgent) {
    InteractiveObjectView::SetPosition(position);
    if (!updateNavMeshAgent) return;
    if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour()) ai->SetRoamingHome(position, true);
}

void NpcView::SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation,
                                     bool updateNavMeshAgent) {
    InteractiveObjectView::SetPositionAndRotation(position, rotation);
    if (!updateNavMeshAgent) return;
    if (::tolvan::CreatureBehaviour* ai = CreatureBehaviour()) ai->SetRoamingHome(position, true);
}

engine::Vector3 NpcView::VisualPosition() const {
    const engine::Vector3 hip = GetHipJoint()->transform()->position();
    return {hip.x, Position().y, hip.z};
}

// Falls back to the view's own object, so VisualPosition can use the result without a test and
// then gives the object's own x and z.
engine::GameObject* NpcView::GetHipJoint() const {
    if (engine::GameObject* hip = HipJoint.Get()) return hip;
    engine::Debug::LogWarning("GetHipJoinPosition failed. Returning model transform.");
    return gameObject();
}

void NpcView::InvokeForNpcWithAssignedBuilding(int32_t buildingDescId,
                                               const std::function<void(::tolvan::NpcHomeBehaviour&)>& action) {
    // A copy: an action may relocate an NPC and so change nothing here, but a view that goes
    // away during the loop must not break it.
    const std::vector<engine::Handle<NpcView>> npcs = AllNpcs();
    for (const engine::Handle<NpcView>& handle : npcs) {
        NpcView* npc = handle.Get();
        const ::tolvan::NpcDesc* desc = npc != nullptr ? npc->NpcDesc() : nullptr;
        if (desc == nullptr) continue;
        for (const int32_t assigned : desc->assignedBuildingDescIds) {
            // The handle is tested again before each call because an earlier action for the same
            // NPC may have destroyed the view.
            if (assigned == buildingDescId && handle) action(*npc->homeBehaviour);
        }
    }
}

// Searches the scene's spawn points on each call; OnSpawn needs it only when the message's
// position is practically zero.
engine::Vector3 NpcView::GetSpawnpoint(int32_t npcDescId) {
    for (const SpawnpointBehaviour* point : engine::GameObject::FindObjectsOfType<SpawnpointBehaviour>()) {
        if (point->type != SpawnpointType::NpcSlot) continue;
        if (std::find(point->descIds.begin(), point->descIds.end(), npcDescId) != point->descIds.end())
            return point->transform()->position();
    }
    engine::Debug::LogWarning("No spawnpoint found for NPC with desc '" + std::to_string(npcDescId) +
                              "', defaulting to (0,0,0)");
    return {};
}

}  // namespace tolvan
