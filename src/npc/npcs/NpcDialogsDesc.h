#pragma once

// A short scripted conversation: its lines in order, each spoken by an NPC.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

class NpcDesc;

class NpcDialogData {
public:
    std::string messageLoca;
    int32_t npcDescId = -1;

    // The speaker; false for a negative id or one the design database does not have.
    bool TryGetNpcDialogsDesc(std::shared_ptr<NpcDesc>& npcDesc) const;
};

class NpcDialogsDesc : public ObjDesc {
public:
    static void RegisterType();

    std::vector<NpcDialogData> dialogData;
};

}  // namespace tolvan
