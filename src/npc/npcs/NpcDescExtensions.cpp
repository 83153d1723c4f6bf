/*
 * Picks which of a record's two behaviours applies and whether navigation is needed, by reducing
 * both to flag-and-data pairs that the yes-or-no questions loop over; the two editing aids
 * overwrite the record in place.
 */
#include "npc/npcs/NpcDescExtensions.h"

namespace tolvan {

const NpcDescControllerData& NpcDescExtensions::GetBehaviorData(const NpcDesc& desc, bool isNpcRecruited) {
    // A recruited NPC whose record leaves the flag off keeps moving by the unrecruited data.
    return desc.EnableRecruitedBehaviour && isNpcRecruited ? desc.RecruitedBehaviourData
                                                           : desc.UnrecruitedBehaviourData;
}

std::array<NpcDescAiFields, 2> NpcDescExtensions::CollectNpcDescAiFields(const NpcDesc& desc) {
    return {NpcDescAiFields{true, desc.UnrecruitedBehaviourData},
            NpcDescAiFields{desc.EnableRecruitedBehaviour, desc.RecruitedBehaviourData}};
}

bool NpcDescExtensions::IsMoreThanOneBehaviorEnabledExtension(const NpcDesc& desc) {
    // The first entry always counts, so the sum is 1 with the recruited flag off and 2 with it on.
    int enabled = 0;
    for (const NpcDescAiFields& entry : CollectNpcDescAiFields(desc)) enabled += entry.IsEnabled ? 1 : 0;
    return enabled > 1;
}

bool NpcDescExtensions::IsNavMeshAgentNeededExtension(const NpcDesc& desc) {
    for (const NpcDescAiFields& entry : CollectNpcDescAiFields(desc)) {
        // A switched-off recruited behaviour asks for no agent, even if its type is AI.
        if (entry.IsEnabled && entry.AiData.IsAiControlled()) return true;
    }
    return false;
}

void NpcDescExtensions::ImportAiDataFromOtherDesc(NpcDesc& desc, const NpcDesc& other) {
    // Reading from a copy keeps the import correct even when both arguments are the same record.
    const NpcDesc copy = other;
    desc.EnableRecruitedBehaviour = copy.EnableRecruitedBehaviour;
    desc.UnrecruitedBehaviourData = copy.UnrecruitedBehaviourData;
    desc.RecruitedBehaviourData = copy.RecruitedBehaviourData;
    desc.NavMeshAgentData = copy.NavMeshAgentData;
}

void NpcDescExtensions::Reset(NpcDesc& desc) {
    for (NpcDescControllerData* data : {&desc.UnrecruitedBehaviourData, &desc.RecruitedBehaviourData})
        data->npcAiOptions.IdleOptions.WeightedIdleAnims.WeightedClips = {WeightedAnimClip{}};
}

}  // namespace tolvan
