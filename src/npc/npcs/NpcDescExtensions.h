#pragma once

// The questions asked of an NPC record about its two behaviours (unrecruited, recruited).

#include <array>

#include "npc/npcs/NpcDesc.h"

namespace tolvan {

class NpcDescExtensions {
public:
    static const NpcDescControllerData& GetBehaviorData(const NpcDesc& desc, bool isNpcRecruited);
    // Always two entries: the unrecruited behaviour (always enabled), then the recruited one.
    static std::array<NpcDescAiFields, 2> CollectNpcDescAiFields(const NpcDesc& desc);
    static bool IsMoreThanOneBehaviorEnabledExtension(const NpcDesc& desc);
    static bool IsNavMeshAgentNeededExtension(const NpcDesc& desc);
    // An editing aid: both behaviours and the agent settings of `other`.
    static void ImportAiDataFromOtherDesc(NpcDesc& desc, const NpcDesc& other);
    // An editing aid: one default idle clip per behaviour.
    static void Reset(NpcDesc& desc);
};

}  // namespace tolvan
