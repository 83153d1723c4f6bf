#pragma once

// The design record of an NPC: its default tools, its dialog and gift, its appearance and
// portrait settings, the production buildings it lives and works at, and how it moves
// before and after it is recruited.

#include <cstdint>
#include <memory>
#include <vector>

#include "avatars/records/ActorDesc.h"
#include "avatars/records/ICustomizableCharacter.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/Template.h"
#include "npc/npcs/NavMeshAgentDataContainer.h"
#include "npc/npcs/NpcDescControllerData.h"
#include "world/navigation/LocalTransform.h"

namespace tolvan {

class NpcDialogsDesc;

class NpcDesc : public ActorDesc, public ICustomizableCharacter {
public:
    static void RegisterType();

    // Offsets add to the portrait's unit scale: none by default.
    NpcDesc() { dialogUiCharacterOffset.Scale = engine::Vector3(0.0f, 0.0f, 0.0f); }

    engine::Template RightHandToolObj;
    engine::Template LeftHandToolObj;
    int32_t visibleQuestDescId = -1;
    int32_t npcDialogsDescId = -1;
    int32_t rewardCooldownInSec = 0;
    int32_t rewardPoolDescId = -1;
    CharacterPartSelection customizationPartSelection;
    bool UseOverrideIcon = false;
    engine::AssetRef OverrideDialogueAnim;
    LocalTransform dialogUiCharacterOffset;
    std::vector<int32_t> assignedBuildingDescIds;
    int32_t CopyAiDataFrom = -1;
    NpcDescControllerData UnrecruitedBehaviourData;
    bool EnableRecruitedBehaviour = false;
    NpcDescControllerData RecruitedBehaviourData;
    NavMeshAgentDataContainer NavMeshAgentData;

    std::string ViewType() const override { return "Tolvan.NpcView"; }

    CharacterPartSelection GetCharacterPartSelection() const override { return customizationPartSelection; }
    void SetCharacterPartSelection(const CharacterPartSelection& selection) override {
        customizationPartSelection = selection;
    }

    // The gift's reward pool, when the record names one and the design database has it.
    bool TryGetRewardPoolDesc(std::shared_ptr<ObjDesc>& pool) const;
    bool TryGetNpcDialogsDesc(std::shared_ptr<NpcDialogsDesc>& dialogs) const;
};

}  // namespace tolvan
